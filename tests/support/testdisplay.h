#pragma once
#include <QProcess>
#include <QString>

namespace CapdeckTest {

// A private Xvfb for tests that send real X input, grab keys or depend on
// focus. The server picks a free display itself (-displayfd), so parallel
// tests never collide on a hand-picked number.
class TestDisplay
{
public:
    explicit TestDisplay(const QString &geometry = QStringLiteral("1280x720x24"), int screens = 1);
    ~TestDisplay();
    TestDisplay(const TestDisplay &) = delete;
    TestDisplay &operator=(const TestDisplay &) = delete;

    bool isRunning() const { return !m_name.isEmpty(); }
    // ":N", or empty when the server did not start.
    QString name() const { return m_name; }

private:
    QProcess m_process;
    QString m_name;
};

} // namespace CapdeckTest
