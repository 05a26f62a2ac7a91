#include "widgets/kordialog.h"

KORDialog::KORDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}
