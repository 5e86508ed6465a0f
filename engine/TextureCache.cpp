/*
 * Maps full paths to retained textures, loaded either at once or through a loader thread. An
 * asynchronous request is parked in m_pending under a fresh id, while the loader gets just the id
 * and the path and posts back a size. The posted task runs complete, which builds the texture and
 * calls the target. The loader therefore touches neither the maps nor a reference count, and the
 * mutex has to cover only the job queue and the started flag.
 */
#include "TextureCache.h"

#include <fstream>
#include <sstream>

#include "FileUtils.h"
#include "ImageHeader.h"
#include "Log.h"
#include "MainThread.h"
#include "Texture2D.h"

namespace engine {
namespace {

bool readSize(const std::string& fullPath, Size* size) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return false;
    // The header is all we need; 64 KB covers JPEG files with large metadata.
    std::string bytes(64 * 1024, '\0');
    in.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
    // Cuts the buffer to what was read, since a shorter file leaves zero bytes at the end that are
    // not part of it.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return readImageSize(bytes, size);
}

}  // namespace

TextureCache& TextureCache::getInstance() {
    // Never destroyed: the loader thread may still be waiting when the process ends.
    static TextureCache* cache = new TextureCache();
    return *cache;
}

Texture2D* TextureCache::insert(const std::string& fullPath, float width, float height) {
    // Looked up again because several requests for one path can be pending together; the first to
    // complete adds the texture and later ones get that same object, so the map holds one
    // reference per path.
    auto it = m_textures.find(fullPath);
    if (it != m_textures.end()) return it->second;
    Texture2D* texture = Texture2D::create(fullPath, Size(width, height));
    texture->retain();
    m_textures[fullPath] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    std::string fullPath = FileUtils::getInstance().fullPathForFilename(name);
    if (fullPath.empty()) {
        log("texture cache: picture not found: %s", name.c_str());
        return nullptr;
    }
    auto it = m_textures.find(fullPath);
    if (it != m_textures.end()) return it->second;
    Size size;
    if (!readSize(fullPath, &size)) {
        log("texture cache: not a picture: %s", fullPath.c_str());
        return nullptr;
    }
    return insert(fullPath, size.width, size.height);
}

void TextureCache::addImageAsync(const std::string& name, Ref* target, SEL_SenderHandler selector,
                                 const std::string& tag) {
    unsigned long id = m_nextId++;
    std::string fullPath = FileUtils::getInstance().fullPathForFilename(name);
    // This reference is given back by complete or by removeAllTextures, whichever takes the
    // request out of m_pending.
    if (target) target->retain();
    m_pending[id] = Pending{target, selector, fullPath};

    if (fullPath.empty()) {
        log("texture cache: picture not found: %s (%s)", name.c_str(), tag.c_str());
        postToMainThread([this, id] { complete(id, false, 0, 0); });
        return;
    }
    auto cached = m_textures.find(fullPath);
    if (cached != m_textures.end()) {
        // Takes the size rather than the texture pointer: the entry may be removed before the
        // posted task runs, and insert can then build it again from path and size.
        Size size = cached->second->getContentSize();
        postToMainThread([this, id, size] { complete(id, true, size.width, size.height); });
        return;
    }
    std::lock_guard<std::mutex> guard(m_jobMutex);
    m_jobs.push_back(Job{id, fullPath});
    if (!m_loaderStarted) {
        m_loaderStarted = true;
        m_loader = std::thread([this] { runLoader(); });
    }
    m_jobReady.notify_one();
}

void TextureCache::runLoader() {
    for (;;) {
        Job job;
        {
            // The lock covers just taking the job. The file is read after it is released, so
            // addImageAsync on the main thread does not wait for the disk.
            std::unique_lock<std::mutex> lock(m_jobMutex);
            m_jobReady.wait(lock, [this] { return !m_jobs.empty(); });
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        Size size;
        bool loaded = readSize(job.fullPath, &size);
        unsigned long id = job.id;
        postToMainThread(
            [this, id, loaded, size] { complete(id, loaded, size.width, size.height); });
    }
}

void TextureCache::complete(unsigned long id, bool loaded, float width, float height) {
    auto it = m_pending.find(id);
    if (it == m_pending.end()) return;  // forgotten by removeAllTextures
    Pending pending = it->second;
    // Erased before the callback, so a selector that calls removeAllTextures does not release this
    // target a second time.
    m_pending.erase(it);
    Texture2D* texture = nullptr;
    if (loaded)
        texture = insert(pending.fullPath, width, height);
    else if (!pending.fullPath.empty())
        log("texture cache: not a picture: %s", pending.fullPath.c_str());
    // A request without a target has nobody to call, but its picture is in the cache by now.
    if (pending.target) {
        if (pending.selector) (pending.target->*pending.selector)(texture);
        pending.target->release();
    }
}

Texture2D* TextureCache::textureForKey(const std::string& name) const {
    auto it = m_textures.find(FileUtils::getInstance().fullPathForFilename(name));
    return it == m_textures.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& name) {
    auto it = m_textures.find(FileUtils::getInstance().fullPathForFilename(name));
    if (it == m_textures.end()) return;
    Texture2D* texture = it->second;
    m_textures.erase(it);
    texture->release();
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture2D*> textures;
    // Each map is emptied by a swap before its references are released, so a destructor reached
    // from here can use the cache without disturbing the loop. A job still with the loader later
    // finds its id gone in complete.
    textures.swap(m_textures);
    for (auto& entry : textures) entry.second->release();
    std::map<unsigned long, Pending> pending;
    pending.swap(m_pending);
    for (auto& entry : pending)
        if (entry.second.target) entry.second.target->release();
}

}  // namespace engine
