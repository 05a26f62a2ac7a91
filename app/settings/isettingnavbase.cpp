#include "settings/isettingnavbase.h"

ISettingNavBase::ISettingNavBase(QWidget *parent)
    : QWidget(parent)
{
}
