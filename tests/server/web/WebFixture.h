#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "LoopbackHttpServer.h"
#include "MainThread.h"
#include "RecordingWeb.h"
#include "Ref.h"
#include "TestEnv.h"

// A loopback HTTP server that answers every path with the answer the test set,
// in one of the shapes a real service can send, and records each request's
// target (path and query as sent). A fresh writable folder for the settings
// store and the pictures, and a recording IWeb.
class WebFixture : public ::testing::Test {
protected:
    enum class Shape {
        Whole,     // 200 with the body
        CutOff,    // promises more bytes than it sends, then closes
        Missing,   // 404 with the body
        Redirect,  // 302 to "/moved" + path, which answers whole
        Held,      // answers whole once the test lets it go
    };

    void SetUp() override {
        m_server.server().Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            answer(req, res);
        });
        m_server.start();
    }

    void TearDown() override {
        letHeldAnswersGo();
        m_server.stop();
    }

    void setAnswer(Shape shape, std::string body) {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_shape = shape;
        m_body = std::move(body);
        m_held = shape == Shape::Held;
    }

    std::vector<std::string> targets() {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_targets;
    }

    // Waits until a held answer's request has reached the server.
    bool waitForHeldRequest() {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::seconds(10), [this] { return m_heldWaiting > 0; });
    }

    void letHeldAnswersGo() {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_held = false;
        m_cv.notify_all();
    }

    // Runs main-thread work until the object's requests have all completed
    // (the requests' references on it are gone).
    bool completeAll(engine::Ref* object, unsigned ownReferences = 1) {
        return testing_support::waitFor([&] {
            engine::drainMainThreadQueue();
            return object->getReferenceCount() == ownReferences;
        });
    }

    testing_support::LoopbackHttpServer m_server;
    testing_support::ScopedWritablePath m_writable;
    RecordingWeb m_web;

private:
    void answer(const httplib::Request& req, httplib::Response& res) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_targets.push_back(req.target);
        bool moved = req.path.rfind("/moved", 0) == 0;
        switch (moved ? Shape::Whole : m_shape) {
            case Shape::Whole:
                res.set_content(m_body, "application/json");
                break;
            case Shape::CutOff: {
                std::string body = m_body;
                res.set_content_provider(
                    body.size() + 100, "application/json",
                    [body](size_t offset, size_t, httplib::DataSink& sink) {
                        if (offset > 0) return false;
                        sink.write(body.data(), body.size());
                        return true;
                    });
                break;
            }
            case Shape::Missing:
                res.status = 404;
                res.set_content(m_body, "application/json");
                break;
            case Shape::Redirect:
                res.set_redirect("/moved" + req.target);
                break;
            case Shape::Held:
                ++m_heldWaiting;
                m_cv.notify_all();
                m_cv.wait_for(lock, std::chrono::seconds(20), [this] { return !m_held; });
                --m_heldWaiting;
                res.set_content(m_body, "application/json");
                break;
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    Shape m_shape = Shape::Whole;
    std::string m_body;
    bool m_held = false;
    int m_heldWaiting = 0;
    std::vector<std::string> m_targets;
};
