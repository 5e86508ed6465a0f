#pragma once

#include "HeadImage.h"
#include "PopupLayer.h"
#include "RankMatchRecords.h"

namespace engine {
class ImageView;
class NumberLabel;
class Text;
}  // namespace engine

// The card of today's two star players in the ranking pop-up (the first half
// of TodayStar as CZ, the second as YQ): names, coins with a coin icon right
// behind each number, and heads.
//
// Threads: main thread only.
class RankItemJRZX : public PopupLayer {
public:
    static RankItemJRZX* create();
    bool init() override;

    void setJRZXInfo(const TodayStar& stars);

private:
    struct Half {
        engine::Text* name = nullptr;           // all in the tree
        engine::NumberLabel* coins = nullptr;
        engine::ImageView* coinIcon = nullptr;
        HeadImage head;
    };

    RankItemJRZX() = default;
    Half findHalf(const char* nameLabel, const char* coinLabel, const char* head,
                  const char* coinIcon) const;
    static void showHalf(Half& half, const std::string& name, int coins,
                         const std::string& picUrl);

    Half m_cz;
    Half m_yq;
};
