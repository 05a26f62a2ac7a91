#pragma once
// The widget the main window places in its layout: it owns the preview
// surface and the recording controller (building it starts the engine) and
// offers one flat set of recording operations. GUI thread only.

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWidget>

class OBSVovizodi;
class PreviewLabel;

class RecordPreview : public QWidget
{
    Q_OBJECT

public:
    explicit RecordPreview(QWidget *parent = nullptr);

    PreviewLabel *label() const { return previewLabel; }
    // The controller; lives as long as the process.
    OBSVovizodi *controller() const { return vovizodi; }

    // A start follows within a second: the engine gets ready for it.
    void prepare();
    void start();
    void stop();
    void cancel();
    void close();
    void start_stream(const char *server, const char *key);
    void stop_stream();
    void start_live(const char *server);
    void audioOnly();
    void closeCamera();
    void add_logo();
    void remove_logo();
    int record_add_image(const char *path);
    void record_remove_image(int id);
    int record_add_text();
    void record_remove_text(int id);
    void record_text_setting(const char *key, const char *value);
    int record_get_item();
    int get_thumbnail(const char *file, int cx, int cy, int quality);

public slots:
    void onSettingChanged();

signals:
    void LeftDoubleClickSignal(QMouseEvent *event);
    void RightClickSignal(QContextMenuEvent *event);

protected:
    bool event(QEvent *event) override;

private:
    PreviewLabel *previewLabel = nullptr;
    OBSVovizodi *vovizodi = nullptr;
};
