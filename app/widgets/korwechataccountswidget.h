#pragma once

#include "widgets/korframetitlebar.h"

#include <memory>

namespace Ui {
class KORWeChatAccountsWidget;
}

// The card with the code of the maker's public chat account and a line that
// invites the user to follow it. No buttons of its own: the title bar's close
// button ends it. Usual use: showCenter(owner), exec().
class KORWeChatAccountsWidget : public KORFrameTitleBar
{
    Q_OBJECT
public:
    explicit KORWeChatAccountsWidget(QWidget *parent = nullptr);
    ~KORWeChatAccountsWidget() override;

private:
    std::unique_ptr<Ui::KORWeChatAccountsWidget> form;
};
