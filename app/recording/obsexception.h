#pragma once
// The exception type caught around a few engine-related calls (closing the
// main window, creating the AirPlay source, walking the level meters). The
// engine cannot throw it across its C interface; application code does.

#include <QException>

class OBSException : public QException
{
public:
    ~OBSException() override = default;
    void raise() const override { throw *this; }
    OBSException *clone() const override { return new OBSException(*this); }
};
