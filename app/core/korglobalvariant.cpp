#include "core/korglobalvariant.h"

KORGlobalVariant *KORGlobalVariant::Obj()
{
    static KORGlobalVariant instance;
    return &instance;
}

void KORGlobalVariant::setShowRedDotFlag(bool flag)
{
    if (showRedDotFlag == flag)
        return;
    showRedDotFlag = flag;
    emit showRedDotFlagChanged();
}

void KORGlobalVariant::setAudition(bool flag)
{
    if (audition == flag)
        return;
    audition = flag;
    emit auditionChangedSignal();
}

void KORGlobalVariant::setDisableHotkey(bool disabled)
{
    if (disableHotkey == disabled)
        return;
    disableHotkey = disabled;
    emit disableHotkeyChanged(disabled);
}

void KORGlobalVariant::setIgnoreFrame(bool flag)
{
    if (ignoreFrame != flag)
        ignoreFrame = flag;
}

void KORGlobalVariant::setNotBringTextAndNotifyWhileAddTrack(bool flag)
{
    if (notBringTextAndNotifyWhileAddTrack != flag)
        notBringTextAndNotifyWhileAddTrack = flag;
}

void KORGlobalVariant::setEditingTextBG(bool flag)
{
    if (editingTextBG != flag)
        editingTextBG = flag;
}
