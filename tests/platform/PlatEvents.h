/*
 * Records the events a bridge sends, so that tests can examine them after the call has returned.
 * The event id alone decides how the untyped data pointer is read, and the value is copied into
 * the matching field of a new record. Records stay in order of arrival.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HostEventRecords.h"
#include "IGameEvent.h"
#include "PayResult.h"
#include "PlatUserInfo.h"

// A listener of the bridge's events that copies each event's data by the
// kind its id carries, as a screen does (the data is valid only during the
// call).
class PlatEvents : public IGameEvent {
public:
    // Fields that do not belong to the event's id keep their defaults.
    struct Event {
        int arg = 0;
        int id = 0;
        // Tells an event without data from one whose data happens to equal a default.
        bool hasData = false;
        std::string text;  // kind-2 events, and 2109's string object
        int number = 0;    // 306, 3005
        PlatUserInfo user;
        PayResult pay;
        PayOrder order;
        FriendQueryResult friends;
        PlatformNotice notice;
        std::vector<ViedoStateNotify> videos;  // 3001..3003: one; 3004: the list
    };

    void onGameEvent(int arg, int eventId, void* data) override {
        Event e;
        e.arg = arg;
        e.id = eventId;
        e.hasData = data != nullptr;
        if (data) {
            // Each cast must match the type the sender uses for that id. An id not listed is still
            // recorded, without its data.
            switch (eventId) {
            case 302: case 303: case 305: case 2103: case 2106: case 2108:
                e.text = static_cast<const char*>(data);
                break;
            // Here the pointer leads to a std::string object, not to characters as in the ids
            // above.
            case 2109: e.text = *static_cast<std::string*>(data); break;
            case 306: case 3005: e.number = *static_cast<int*>(data); break;
            case 301: e.user = *static_cast<PlatUserInfo*>(data); break;
            case 304: e.pay = *static_cast<PayResult*>(data); break;
            case 2105: e.order = *static_cast<PayOrder*>(data); break;
            case 2120: e.friends = *static_cast<FriendQueryResult*>(data); break;
            case 2121: e.notice = *static_cast<PlatformNotice*>(data); break;
            case 3001: case 3002: case 3003:
                e.videos.push_back(*static_cast<ViedoStateNotify*>(data));
                break;
            case 3004: e.videos = *static_cast<std::vector<ViedoStateNotify>*>(data); break;
            default: break;
            }
        }
        events.push_back(e);
    }

    std::vector<int> ids() const {
        std::vector<int> out;
        for (const Event& e : events) out.push_back(e.id);
        return out;
    }

    std::vector<Event> events;
};
