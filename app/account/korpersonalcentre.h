#pragma once

#include "widgets/korframetitlebar.h"

// The personal centre: a modal titled frame of the account's data and
// changes. So far it is the frame alone, with its title and size; its form,
// the account data and the change actions come with the personal centre's
// own work. The account controller runs it with exec(), and it is destroyed
// when that returns.
class KORPersonalCentre : public KORFrameTitleBar
{
    Q_OBJECT
public:
    // It always opens on its account page, whatever `page` says.
    explicit KORPersonalCentre(int page);
};
