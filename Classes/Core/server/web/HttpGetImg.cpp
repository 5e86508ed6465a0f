/*
 * Downloads head pictures and stores each one in a folder for the current day. GetHttpImg checks
 * the address and starts the transfer with the user id as the request's tag. The completion takes
 * the file name from the request's address and the user id from its tag, so several downloads can
 * be under way without shared state. The completion interface is called only after the file has
 * been written.
 */
#include "HttpGetImg.h"

#include <strings.h>

#include "CustomWebBase.h"
#include "FileUtils.h"
#include "HttpResponse.h"
#include "IWeb.h"
#include "Log.h"
#include "Sprite.h"
#include "Utils.h"
#include "WebQuery.h"

namespace {

bool hasPrefix(const std::string& text, const char* prefix) {
    return strncasecmp(text.c_str(), prefix, std::char_traits<char>::length(prefix)) == 0;
}

bool isWebAddress(const std::string& url) {
    return hasPrefix(url, "http://") || hasPrefix(url, "https://");
}

// Explicit ASCII ranges keep the result independent of the locale.
bool isNameByte(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '_' || c == '.';
}

// A failure is only logged here; the later write then fails and is reported there.
void ensureFolder(const std::string& folder) {
    auto& files = engine::FileUtils::getInstance();
    if (!files.isDirectoryExist(folder) && !files.createDirectory(folder))
        engine::log("cannot create %s", folder.c_str());
}

}  // namespace

HttpGetImg* HttpGetImg::instance() {
    // The static's initialiser runs once, so init() is called a single time however often
    // instance() is.
    static HttpGetImg* single = [] {
        auto* downloader = new HttpGetImg();
        downloader->init();
        return downloader;
    }();
    return single;
}

HttpGetImg::HttpGetImg() {
    m_limits.maxBodyBytes = kMaxHeadPictureBytes;
    m_pSprite = engine::Sprite::create();
    // Paired with the release in the destructor.
    if (m_pSprite) m_pSprite->retain();
}

HttpGetImg::~HttpGetImg() {
    if (m_pSprite) m_pSprite->release();
}

// A query stays part of the name: "p/me..1.png?s=40" becomes "me.1.png_s_40". An address ending in
// "/" gives an empty name, and so does a last part of "..", which first shrinks to one dot.
std::string HttpGetImg::fileNameOf(const std::string& url) {
    size_t slash = url.rfind('/');
    std::string raw = slash == std::string::npos ? url : url.substr(slash + 1);
    std::string name;
    for (char c : raw) {
        char safe = isNameByte(c) ? c : '_';
        if (safe == '.' && !name.empty() && name.back() == '.') continue;
        name += safe;
    }
    return name.find_first_not_of('.') == std::string::npos ? std::string() : name;
}

std::string HttpGetImg::todaysFolder() {
    return engine::FileUtils::getInstance().getWritablePath() + "Head/" + getData();
}

void HttpGetImg::GetHttpImg(std::string url, int userId) {
    // The parent folder must exist before the day's folder is made in it.
    ensureFolder(engine::FileUtils::getInstance().getWritablePath() + "Head");
    if (!isWebAddress(url)) {
        engine::log("head picture address refused: %s", maskAddressForLog(url).c_str());
        return;
    }
    startWebGet(this, url, &HttpGetImg::onHttpRequestRptImg, std::string(),
                std::to_string(userId), m_limits);
}

void HttpGetImg::onHttpRequestRptImg(engine::HttpClient*, engine::HttpResponse* response) {
    if (!response || !response->getHttpRequest()) return;
    const engine::HttpRequest* request = response->getHttpRequest();
    engine::log("%s completed", request->getTag().c_str());
    if (!response->isSucceed()) engine::log("response failed");
    std::string body;
    if (!readAnswerBody(response, "", &body)) return;

    // Worked out on completion, so a transfer that runs past midnight is stored under the new day.
    std::string folder = todaysFolder();
    ensureFolder(folder);
    std::string name = fileNameOf(request->getUrl());
    std::string path = folder + "/" + name;
    // An empty name is caught first, since the path would then be the folder itself.
    if (name.empty() || !engine::FileUtils::getInstance().writeFileAtomically(path, body)) {
        engine::log("cannot write the head picture %s", path.c_str());
        return;
    }
    if (m_pWeb) m_pWeb->onGetPicRet(1, string2int(request->getTag()), path);
}

// Each axis is scaled on its own, so proportions may change: a 100 by 50 sprite set to 200 by 200
// gets the scales 2 and 4.
void HttpGetImg::setImgSize(int width, int height, engine::Sprite* sprite) {
    if (!sprite) return;
    const engine::Size& size = sprite->getContentSize();
    // A picture without a size cannot be scaled to one.
    if (size.width > 0) sprite->setScaleX(width / size.width);
    if (size.height > 0) sprite->setScaleY(height / size.height);
}

void HttpGetImg::CreateImg(engine::Sprite*, engine::Sprite* target, engine::Texture2D* texture,
                           int) {
    if (target && texture) target->setTexture(texture);
}
