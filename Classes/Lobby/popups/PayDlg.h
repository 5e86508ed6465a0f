#pragma once

#include <string>

#include "PopupLayer.h"
#include "Widget.h"

class HtmlLabel;

// The confirmation of an order the host proposes (event 2105), shown by the
// base screen of any screen: the reason for the purchase and the goods text.
// OK pays the host's orders; Cancel (hidden) and Close, while the player has
// bankruptcy subsidies left, ask for one when the offer came from a coin
// shortage.
//
// Touches: at -300, swallowing and claiming every touch (it has no outside
// to close on).
// Threads: main thread only.
class PayDlg : public PopupLayer {
public:
    static PayDlg* create();
    bool init() override;

    void setPayDecs(std::string& desc, std::string& reason, std::string& orders, int goodsId,
                    bool fromCoinShortage);

    void onClickOK(engine::Ref* sender, engine::TouchEventType type);
    void onClickCancel(engine::Ref* sender, engine::TouchEventType type);
    void onClickClose(engine::Ref* sender, engine::TouchEventType type);

    // Makes this the dialog the base screen opens on event 2105.
    static void installHooks();

    const std::string& getOrders() const { return m_orders; }
    bool getSubsidyFlag() const { return m_bSubsidy; }
    // The dialog's text label, or null when it has none, and its text.
    HtmlLabel* getTextLabel() const { return m_pText; }
    const std::string& getMessage() const { return m_message; }

    // The goods text of an order without one: by goods id, from the platform's
    // goods record; empty when the platform does not know the goods.
    static std::string goodsText(int goodsId, bool* known);

private:
    PayDlg() = default;
    void closeWithoutPaying();

    std::string m_orders;
    std::string m_message;
    bool m_bSubsidy = false;
    HtmlLabel* m_pText = nullptr;  // a child
};
