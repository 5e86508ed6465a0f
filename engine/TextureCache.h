#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "Ref.h"

namespace engine {

class Texture2D;

// Loaded pictures by full path. A picture that is missing or not a PNG or
// JPEG is not loaded: the synchronous load answers null, the asynchronous one
// calls back with null, and nothing else stops.
//
// The asynchronous load reads the file on the loader thread and completes on
// the main thread, on a later frame (the director's drain of the main-thread
// queue), also when the picture is already cached. The target is retained
// until its callback has run.
//
// Threads: every public operation is for the main thread. The loader thread
// only reads files and posts results; the mutex guards its job queue.
class TextureCache {
public:
    static TextureCache& getInstance();

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Looked up through the search paths.
    Texture2D* addImage(const std::string& name);
    // (target->*selector)(texture or null) on a later frame. The tag names the
    // request in the log.
    void addImageAsync(const std::string& name, Ref* target, SEL_SenderHandler selector,
                       const std::string& tag = "");
    Texture2D* textureForKey(const std::string& name) const;
    void removeTextureForKey(const std::string& name);
    // Drops every cached picture and forgets pending callbacks (their targets
    // are released without a call).
    void removeAllTextures();
    size_t pendingAsyncCount() const { return m_pending.size(); }

private:
    TextureCache() = default;

    struct Pending {
        Ref* target;  // retained
        SEL_SenderHandler selector;
        std::string fullPath;
    };
    struct Job {
        unsigned long id;
        std::string fullPath;
    };

    Texture2D* insert(const std::string& fullPath, float width, float height);
    void complete(unsigned long id, bool loaded, float width, float height);
    void runLoader();

    std::map<std::string, Texture2D*> m_textures;  // retained
    std::map<unsigned long, Pending> m_pending;
    unsigned long m_nextId = 1;

    std::mutex m_jobMutex;  // guards m_jobs and m_loaderStarted
    std::condition_variable m_jobReady;
    std::deque<Job> m_jobs;
    bool m_loaderStarted = false;
    std::thread m_loader;
};

}  // namespace engine
