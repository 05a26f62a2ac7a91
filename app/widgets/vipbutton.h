#pragma once

#include <QPushButton>

class QLabel;
class QMovie;

// A push button that can show an animated picture with a text over itself.
// Until a movie is set its labels stay empty and it is a plain push button.
class VipButton : public QPushButton
{
    Q_OBJECT
public:
    explicit VipButton(QWidget *parent = nullptr);
    ~VipButton() override;

    // Shows text over the button and plays the movie at path.
    void setMovie(const QString &path, const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *m_movieLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QMovie *m_movie = nullptr;
};
