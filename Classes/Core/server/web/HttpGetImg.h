#pragma once

#include <cstddef>
#include <string>

#include "CurlSetup.h"
#include "Layer.h"

class IWeb;
namespace engine {
class HttpClient;
class HttpResponse;
class Sprite;
class Texture2D;
}  // namespace engine

// Head pictures are small; a larger body is not a picture of ours.
constexpr size_t kMaxHeadPictureBytes = 2u << 20;

// The one downloader of players' head pictures given as web addresses. A
// picture is stored under the writable folder as
// "Head/<today's local date>/<file name>" and reported through
// IWeb::onGetPicRet(1, user id, path); a refused address, a failed transfer or
// a file that cannot be written is only logged.
//
// Only http and https addresses are fetched, a body above
// kMaxHeadPictureBytes fails the transfer, the file name is reduced to a safe name
// (fileNameOf) and the file is written through a temporary name and renamed,
// so a reader never sees half a picture.
//
// Threads: main thread only; the HTTP client transfers on its own thread and
// completes on the main thread.
class HttpGetImg : public engine::Layer {
public:
    // Made on first use and never destroyed.
    static HttpGetImg* instance();

    void setWebCallBack(IWeb* web) { m_pWeb = web; }
    // The bounds of each download (kMaxHeadPictureBytes and the client's
    // time limit unless set).
    void setTransferLimits(const engine::TransferLimits& limits) { m_limits = limits; }
    void GetHttpImg(std::string url, int userId);
    void onHttpRequestRptImg(engine::HttpClient* client, engine::HttpResponse* response);

    // Scales the sprite to show width by height points.
    static void setImgSize(int width, int height, engine::Sprite* sprite);
    // Gives target the texture, when there is one.
    void CreateImg(engine::Sprite* sprite, engine::Sprite* target, engine::Texture2D* texture,
                   int index);
    void showhead(float) {}

    // The name a picture's address is stored under: the part after its last
    // "/", with every byte other than letters, digits, "-", "_" and "." turned
    // into "_" and every run of dots made one dot. Empty when nothing is left
    // that can name a file (no name, or only dots).
    static std::string fileNameOf(const std::string& url);
    // writable path + "Head/" + today's local date ("YYYY-MM-DD").
    static std::string todaysFolder();

private:
    HttpGetImg();
    ~HttpGetImg() override;

    IWeb* m_pWeb = nullptr;               // the game manager; not owned
    engine::Sprite* m_pSprite = nullptr;  // retained; kept for the object's life
    engine::TransferLimits m_limits;
};
