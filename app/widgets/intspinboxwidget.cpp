#include "widgets/intspinboxwidget.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {
// A key press more than this after the last counted one starts a new step
// period; the repeat timer steps only after it.
constexpr quint32 kKeyPeriodMs = 200;
// Wheels send bursts of events; one step per this many milliseconds.
constexpr quint32 kWheelPeriodMs = 110;
constexpr int kRepeatTickMs = 250;

IntSpinBoxWidget::Clock &testClock()
{
    static IntSpinBoxWidget::Clock c;
    return c;
}
} // namespace

IntSpinBoxWidget::IntSpinBoxWidget(QWidget *parent, QString symbol) : QWidget(parent), m_symbol(symbol)
{
    buildForm();
    m_lastKeyTime = now();
    m_lastWheelTime = m_lastKeyTime;
    m_input->setFocusPolicy(Qt::StrongFocus);
    m_up->setFocusPolicy(Qt::NoFocus);
    m_down->setFocusPolicy(Qt::NoFocus);
    for (QObject *o : {static_cast<QObject *>(m_input), static_cast<QObject *>(m_up), static_cast<QObject *>(m_down)})
        o->installEventFilter(this);
    setSymbol(m_symbol);
    connect(m_up, &QPushButton::clicked, this, &IntSpinBoxWidget::onClickUp);
    connect(m_down, &QPushButton::clicked, this, &IntSpinBoxWidget::onClickDown);
    m_up->setText(QString());
    m_down->setText(QString());
    m_repeatTimer = startTimer(kRepeatTickMs, Qt::CoarseTimer);
    initStyleSheet();
    onEditText();
}

void IntSpinBoxWidget::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("IntSpinBox"));
    resize(191, 48);
    setWindowTitle(tr("IntSpinBox"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *main = new QWidget(this);
    main->setObjectName(QStringLiteral("IntSpinBoxWidgetMain"));
    grid->addWidget(main, 0, 0);
    auto *row = new QHBoxLayout(main);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    auto *inputRow = new QHBoxLayout;
    inputRow->setObjectName(QStringLiteral("horizontalLayout"));
    inputRow->setSpacing(0);
    m_input = new QLineEdit(main);
    m_input->setObjectName(QStringLiteral("IntSpinBoxLineEditInput"));
    m_input->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_input->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_input->setText(tr("00"));
    inputRow->addWidget(m_input);
    row->addLayout(inputRow);
    auto *buttons = new QWidget(main);
    buttons->setObjectName(QStringLiteral("IntSpinBoxWidgetButtons"));
    buttons->setMinimumWidth(19);
    buttons->setMaximumWidth(20);
    auto *column = new QVBoxLayout(buttons);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 1, 1, 1);
    auto makeButton = [buttons, column](const char *name) {
        auto *button = new QPushButton(buttons);
        button->setObjectName(QString::fromLatin1(name));
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        button->setMinimumWidth(19);
        button->setMaximumWidth(19);
        button->setCursor(Qt::PointingHandCursor);
        column->addWidget(button);
        return button;
    };
    m_up = makeButton("pushButtonUp");
    m_down = makeButton("pushButtonDown");
    row->addWidget(buttons);
}

void IntSpinBoxWidget::initStyleSheet()
{
    setStyleSheet(QStringLiteral(
        "QWidget#IntSpinBox{background:'transparent';}QWidget#IntSpinBoxWidgetMain{border-radius:4px;"
        "background:#FFFFFF;border: 1px solid #E2E2E2;}QWidget#IntSpinBoxWidgetButtons{background:'transparent';}"
        "QWidget#IntSpinBoxLineEditInput{background:'transparent'; padding-left:9px;border:none;font-size:12px;"
        "font-family:'Microsoft YaHei';color:#033333;}"
        // No application style sheet draws the two "state" arrows here, so
        // the box draws them with the time editors' pictures.
        "QPushButton[state=\"combobox_up\"]{border:none;border-image: url(resources/vovizodi/icon/up.png);}"
        "QPushButton[state=\"combobox_up\"]:pressed{border-image: url(resources/vovizodi/icon/up_click.png);}"
        "QPushButton[state=\"combobox_down\"]{border:none;border-image: url(resources/vovizodi/icon/down.png);}"
        "QPushButton[state=\"combobox_down\"]:pressed{border-image: url(resources/vovizodi/icon/down_click.png);}"));
    m_up->setProperty("state", QStringLiteral("combobox_up"));
    m_down->setProperty("state", QStringLiteral("combobox_down"));
}

void IntSpinBoxWidget::setClock(Clock c)
{
    testClock() = std::move(c);
}

quint32 IntSpinBoxWidget::now()
{
    if (testClock())
        return testClock()();
    // Kept in 32 bits: elapsed times are unsigned differences, so the wrap
    // does no harm.
    return quint32(QDateTime::currentDateTime().toMSecsSinceEpoch());
}

void IntSpinBoxWidget::setValue(int v)
{
    m_value = v;
    m_input->setText(textFromValue(v));
}

QString IntSpinBoxWidget::textFromValue(QVariant v) const
{
    const int number = v.typeId() == QMetaType::Int ? v.toInt() : m_minimum;
    return QString::number(number) + m_symbol;
}

int IntSpinBoxWidget::valueFromText(QString text) const
{
    return readText(text, nullptr);
}

int IntSpinBoxWidget::readText(const QString &text, bool *read) const
{
    if (read)
        *read = true;
    if (text.isEmpty())
        return m_minimum;
    if (!m_symbol.isEmpty()) {
        const QString s = m_symbol.simplified();
        const int n = s.size();
        if (text.size() > n && text.endsWith(s)) {
            bool ok = false;
            const int number = text.left(text.size() - n).simplified().toInt(&ok, 10);
            if (ok)
                return toAvailableValue(number);
        }
    }
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (read)
        *read = ok;
    return ok ? number : m_minimum;
}

void IntSpinBoxWidget::sendValueChangedByManualSignal(int v)
{
    setValue(v);
    emit valueChangedByManual(v);
}

void IntSpinBoxWidget::setSymbol(QString symbol)
{
    m_symbol = symbol;
    // Escaped: a symbol such as "]" or "\\" must not break or widen the pattern.
    const QRegularExpression pattern(QStringLiteral("[0-9%1]+").arg(QRegularExpression::escape(symbol)));
    m_input->setValidator(new QRegularExpressionValidator(pattern, m_input));
}

int IntSpinBoxWidget::toAvailableValue(int v) const
{
    // The minimum wins when the maximum is below it.
    return qMax(m_minimum, qMin(v, m_maximum));
}

void IntSpinBoxWidget::set_widget_enabled(bool enabled)
{
    m_input->setEnabled(enabled);
    m_up->setEnabled(enabled);
    m_down->setEnabled(enabled);
}

void IntSpinBoxWidget::onEditText()
{
    bool read = false;
    const int v = readText(m_input->text(), &read);
    // A text with no number in it (the symbol alone, a stray letter) changes
    // nothing: the value stays and is shown again.
    if (!read) {
        setValue(m_value);
        return;
    }
    setValue(v);
    sendValueChangedByManualSignal(v);
}

void IntSpinBoxWidget::stepUp()
{
    if (m_value < m_maximum)
        sendValueChangedByManualSignal(m_value + 1);
    else
        m_value = m_maximum;
}

void IntSpinBoxWidget::stepDown()
{
    if (m_value > m_minimum)
        sendValueChangedByManualSignal(m_value - 1);
    else
        m_value = m_minimum;
}

void IntSpinBoxWidget::onClickUp()
{
    stepUp();
}

void IntSpinBoxWidget::onClickDown()
{
    stepDown();
}

void IntSpinBoxWidget::onWheelEvent(QWheelEvent *event)
{
    const quint32 t = now();
    if (quint32(t - m_lastWheelTime) <= kWheelPeriodMs)
        return;
    m_lastWheelTime = t;
    const int v = toAvailableValue(event->angleDelta().y() > 0 ? m_value + 1 : m_value - 1);
    sendValueChangedByManualSignal(v);
}

void IntSpinBoxWidget::onKeyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        onEditText();
        break;
    case Qt::Key_Up:
        m_held = true;
        stepUp();
        m_directionUp = true;
        break;
    case Qt::Key_Down:
        m_held = true;
        stepDown();
        m_directionUp = false;
        break;
    default:
        break;
    }
}

bool IntSpinBoxWidget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (watched == m_up)
            m_directionUp = true;
        else if (watched == m_down)
            m_directionUp = false;
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
        m_held = false;
        break;
    case QEvent::KeyPress:
        if (watched == m_input) {
            const quint32 t = now();
            if (quint32(t - m_lastKeyTime) > kKeyPeriodMs)
                m_lastKeyTime = t;
            onKeyPressEvent(static_cast<QKeyEvent *>(event));
        }
        break;
    case QEvent::FocusOut:
        if (watched == m_input)
            onEditText();
        break;
    case QEvent::Wheel:
        onWheelEvent(static_cast<QWheelEvent *>(event));
        break;
    default:
        break;
    }
    // Never consumed: every event also reaches its target.
    return QWidget::eventFilter(watched, event);
}

void IntSpinBoxWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_repeatTimer) {
        QWidget::timerEvent(event);
        return;
    }
    if (m_held && quint32(now() - m_lastKeyTime) > kKeyPeriodMs) {
        if (m_directionUp)
            stepUp();
        else
            stepDown();
    }
}
