/*
 * Carries each request from the main thread through a queue to one worker thread, which finds the
 * pack on disk or downloads it, then unzips it. The downloader calls back into onGameEvent() on
 * that same worker, so the unzip after a download runs inside downLoadFile(), before the next
 * request is taken. Results travel the other way through post(), which hands them to the main
 * thread.
 */
#include "GameResDown.h"

#include <atomic>
#include <cstdio>

#include "CFile.h"
#include "DownLoadFile.h"
#include "FileUtils.h"
#include "Log.h"
#include "MainThread.h"
#include "MyMutex.h"
#include "ZipFile.h"

namespace {

MyMutex& queueMutex() {
    static MyMutex mutex;
    return mutex;
}

// Atomic, because it is set by one thread and read by the worker at the end of a run.
std::atomic<GameResDown::RunEndHook> g_runEndHook{nullptr};

// Drops one trailing slash: "V7/" becomes "V7", while an empty path or one without a slash comes
// back as it is.
std::string withoutSlash(const std::string& folder) {
    return !folder.empty() && folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder;
}

}  // namespace

GameResDown* GameResDown::instance() {
    static GameResDown instance;
    return &instance;
}

GameResDown::GameResDown() : CThread(true) {
    // Made first, so it is destroyed last: the destructor's join still needs it.
    queueMutex();
    DownLoadFile::instance()->addListener(this);
}

GameResDown::~GameResDown() {
    DownLoadFile::instance()->setAborted(true);
    Stop();
    // Comes after the join, since the worker can deliver events until then.
    DownLoadFile::instance()->removeListener(this);
}

void GameResDown::setRunEndHookForTest(RunEndHook hook) {
    g_runEndHook = hook;
}

void GameResDown::post(int id) {
    engine::postToMainThread([this, id] { fireEvent(0, id); });
}

template <class Data>
void GameResDown::post(int id, const Data& data) {
    // The closure owns its copy, because by the time the main thread runs it m_curRes may already
    // hold the next request. It is mutable because listeners receive a plain void pointer.
    engine::postToMainThread(
        [this, id, copy = data]() mutable { fireEvent(0, id, static_cast<void*>(&copy)); });
}

void GameResDown::downResFile(std::string url, int gameid, int version, std::string module,
                              std::string variant, const engine::TransferLimits& limits) {
    std::string folder = getResPath(gameid);
    std::string name = getFileName(gameid, version, module, variant);
    engine::log("savePath:%s, filename:%s", folder.c_str(), name.c_str());
    if (!isFileExist(withoutSlash(folder))) CFile::getInstance()->mkFile(folder.c_str());

    DownRes request;
    request.gameid = gameid;
    request.version = version;
    request.module = module;
    request.variant = variant;
    request.url = url;
    request.limits = limits;
    bool wasBusy;
    {
        Lock lock(queueMutex());
        m_queue.push_back(request);
        // Pushing and testing the flag under one lock leaves no gap: a worker that has not cleared
        // m_busy will still see the new entry, and one that has makes this call start another. Of
        // two quick requests, the first reads false and starts the worker, the second reads true
        // and returns.
        wasBusy = m_busy;
        m_busy = true;
    }
    if (wasBusy) return;

    // onStart() first joins a thread of an earlier run that is still ending.
    SetRunning(true);
    // The running flag has to be up before the thread starts, as Run() leaves at once when it is
    // down.
    onStart();
    if (!IsRunning()) {
        // Either the run already ended, having cleared the flag, or the thread
        // could not be created: then the flag is cleared here, so the next
        // request starts a worker for the whole queue.
        Lock lock(queueMutex());
        if (m_busy) {
            m_busy = false;
            engine::log("the download thread could not be started");
        }
    }
}

void GameResDown::Run() {
    for (;;) {
        {
            Lock lock(queueMutex());
            // The flag is looked at between packs only, so a stop leaves the remaining requests in
            // the queue. Clearing m_busy under the same lock as the empty test is what
            // downResFile() relies on.
            if (m_queue.empty() || !IsRunning()) {
                m_busy = false;
                break;
            }
            // Copied out so the lock can be released before the slow work.
            m_curRes = m_queue.front();
            m_queue.pop_front();
        }
        handleCurrent();
    }
    if (RunEndHook hook = g_runEndHook.load()) hook();
}

void GameResDown::handleCurrent() {
    std::string folder = getResPath(m_curRes.gameid);
    std::string name =
        getFileName(m_curRes.gameid, m_curRes.version, m_curRes.module, m_curRes.variant);
    std::string path = folder + name;
    engine::log(" runaction savePath:%s, filename:%s", folder.c_str(), name.c_str());

    if (isFileExist(path)) {
        // Present packs are unzipped again and the queue goes on: the requests
        // behind this one must not wait for some later request.
        post(405, m_curRes);
        unzipCurrent();
        return;
    }
    // Version and variant are left out on purpose of the match: for game 7 and "sound" the prefix
    // is "R7_sound_", which "R7_sound_2_default.zip" starts with. The wanted pack is known to be
    // absent here, so it cannot be among the files removed.
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "R%d_%s_", m_curRes.gameid, m_curRes.module.c_str());
    deleteResFile(getFiles(withoutSlash(folder)), prefix);
    // The name is appended to the address as it stands, so a separating slash must already be part
    // of the url.
    DownLoadFile::instance()->downLoadFile(m_curRes.url + name, path, m_curRes.limits);
}

// Works on m_curRes, which stays unchanged until Run() takes the next request, and posts either
// 403 or 404.
void GameResDown::unzipCurrent() {
    std::string folder = getResPath(m_curRes.gameid);
    std::string path =
        folder + getFileName(m_curRes.gameid, m_curRes.version, m_curRes.module, m_curRes.variant);
    if (engine::ZipFile::extractAll(path, folder)) {
        post(403, m_curRes);
        return;
    }
    // Kept, a bad pack would count as present and never be fetched again.
    std::remove(path.c_str());
    engine::log("unzip failed, pack removed: %s", path.c_str());
    post(404, m_curRes);
}

void GameResDown::onGameEvent(int, int id, void* data) {
    switch (id) {
        case 400:
            post(400);
            break;
        case 401:
            // Posted before the unzip, so listeners get 401 ahead of the 403 or 404 that follows.
            post(401);
            unzipCurrent();
            break;
        case 406:
            post(406, *static_cast<DownProgress*>(data));
            break;
        default:
            break;
    }
}

bool GameResDown::isFileExist(int gameid, int version, std::string module, std::string variant) {
    return isFileExist(getResPath(gameid) + getFileName(gameid, version, module, variant));
}

std::string GameResDown::getResPath(int gameid) {
    return engine::FileUtils::getInstance().getWritablePath() + "V" + std::to_string(gameid) + "/";
}

// The module is written before the version, unlike the parameter order: 7, 3, "sound", "default"
// gives "R7_sound_3_default.zip".
std::string GameResDown::getFileName(int gameid, int version, std::string module,
                                     std::string variant) {
    char name[64];
    std::snprintf(name, sizeof name, "R%d_%s_%d_%s.zip", gameid, module.c_str(), version,
                  variant.c_str());
    return name;
}

std::vector<std::string> GameResDown::getFiles(std::string folder) {
    return CFile::getInstance()->getFiles(folder);
}

void GameResDown::deleteResFile(std::vector<std::string> paths, std::string text) {
    CFile::getInstance()->deleteResFile(paths, text);
}

bool GameResDown::isFileExist(std::string path) {
    return CFile::getInstance()->isFileExist(path);
}

bool GameResDown::isFile(std::string path) {
    return CFile::getInstance()->isFile(path);
}
