#include "recording/recordpreview.h"

#include "core/info.h"
#include "core/modellocator.h"
#include "core/settingstore.h"
#include "recording/obsvovizodi.h"
#include "recording/previewlabel.h"

RecordPreview::RecordPreview(QWidget *parent)
    : QWidget(parent)
{
    previewLabel = new PreviewLabel(this);
    previewLabel->resize(Info::Get()->PREVIEW_WIDTH, Info::Get()->PREVIEW_HEIGHT);
    // No parent: the controller outlives every window, as the engine does.
    vovizodi = new OBSVovizodi(previewLabel, nullptr);
    connect(ModelLocator::Get(), &ModelLocator::recordSizeChangedSignal, vovizodi,
            &OBSVovizodi::onRecordSizeChanged);
    connect(SettingStore::Obj(), &SettingStore::settingChangeSignal, this, &RecordPreview::onSettingChanged);
    connect(previewLabel, &PreviewLabel::LeftDoubleClickSignal, this, &RecordPreview::LeftDoubleClickSignal);
    connect(previewLabel, &PreviewLabel::RightClickSignal, this, &RecordPreview::RightClickSignal);
}

void RecordPreview::onSettingChanged() { vovizodi->refreshRecordData(); }

bool RecordPreview::event(QEvent *event) { return QWidget::event(event); }

void RecordPreview::prepare() { vovizodi->prepare(); }
void RecordPreview::start() { vovizodi->start(); }
void RecordPreview::stop() { vovizodi->stop(); }
void RecordPreview::cancel() { vovizodi->cancel(); }
void RecordPreview::close() { vovizodi->close(); }
void RecordPreview::start_stream(const char *server, const char *key) { vovizodi->start_live_stream(server, key); }
void RecordPreview::stop_stream() { vovizodi->stop_live_stream(); }
void RecordPreview::start_live(const char *server) { vovizodi->start_live(server); }
void RecordPreview::audioOnly() { vovizodi->audioAudio(); }
void RecordPreview::closeCamera() { vovizodi->closeCamera(); }
void RecordPreview::add_logo() { vovizodi->addLogo(); }
void RecordPreview::remove_logo() { vovizodi->removeLogo(); }
int RecordPreview::record_add_image(const char *path) { return vovizodi->add_image(path); }
void RecordPreview::record_remove_image(int id) { vovizodi->remove_image(id); }
int RecordPreview::record_add_text() { return vovizodi->add_text(); }
void RecordPreview::record_remove_text(int id) { vovizodi->remove_text(id); }
void RecordPreview::record_text_setting(const char *key, const char *value) { vovizodi->text_setting(key, value); }
int RecordPreview::record_get_item() { return vovizodi->get_current_item(); }
int RecordPreview::get_thumbnail(const char *file, int cx, int cy, int quality)
{
    return vovizodi->get_thumbnail(file, cx, cy, quality);
}
