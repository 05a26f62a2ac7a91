#include "mainwindow/rovidovidiwindow.h"

// Text and picture overlays: adding them, the list the window keeps and its
// stored form (option "text_image"), re-creating it at start and after audio
// mode, the preview's double click, context menu and the Delete key, and the
// re-fit when the recorded region changes.

#include "core/globalsignal.h"
#include "core/settingsmodel.h"
#include "core/settingstore.h"
#include "mainwindow/iconbotton.h"
#include "mainwindow/vovizodiwidget.h"
#include "recording/obstolvo.h"
#include "recording/obsvovizodi.h"
#include "recording/recordpreview.h"
#include "services/jsonhelper.h"
#include "tools/overlaypictures.h"
#include "tools/overlayrecord.h"
#include "tools/textsetting.h"
#include "widgets/korfiledialog.h"


#include <QAbstractButton>
#include <QCursor>
#include <QDebug>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QMetaObject>
#include <QSettings>
#include <QShortcut>
#include <QSizeF>
#include <QStandardPaths>

#include <cmath>
#include <exception>

namespace {

// Scale -100 selects the item in the preview instead of scaling it.
constexpr float kSelectItem = -100.0f;
// A text brought back into a smaller captured area keeps at least this much
// of the area's width and height (canvas pixels) from its corner on.
constexpr float kTextShownAtLeast = 40.0f;
// Selected-item answers of the engine.
constexpr int kNoSelection = -1;
constexpr int kCameraItem = 0;

const QString kLastImagePath = QStringLiteral("lastImagePath");

TextSetting *editorOf(const OverlayRecord &record)
{
    return record.value(OverlayKey::object).value<QPointer<TextSetting>>().data();
}

// A stored scale whose whole-number part is 0 counts as 1.0 for texts.
float textScale(const QVariant &stored)
{
    const float s = stored.toFloat();
    return std::trunc(s) == 0.0f ? 1.0f : s;
}

// "x=y" split into two numbers; false unless there are exactly two parts.
bool splitPos(const QString &pos, float *x, float *y)
{
    const QStringList parts = pos.split(QLatin1Char('='));
    if (parts.size() != 2)
        return false;
    *x = parts.at(0).toFloat();
    *y = parts.at(1).toFloat();
    return true;
}

void deleteEditor(const OverlayRecord &record)
{
    if (TextSetting *editor = editorOf(record))
        editor->deleteLater();
}

} // namespace

int RovidovidiWindow::indexOfOverlay(int id) const
{
    for (int i = 0; i < overlays.size(); ++i)
        if (overlays.at(i).value(OverlayKey::id).toInt() == id)
            return i;
    return -1;
}

void RovidovidiWindow::dropOverlay(int id)
{
    const int i = indexOfOverlay(id);
    if (i < 0)
        return;
    qInfo().noquote() << "RovidovidiWindow::dropOverlay item" << id << overlays.at(i).value(OverlayKey::type).toString();
    deleteEditor(overlays.at(i));
    overlays.removeAt(i);
    // The stored list is otherwise written only by the record button: a
    // deleted overlay would come back at the next start.
    saveTextAndImage(&overlays);
}

QString RovidovidiWindow::overlayPos(int id)
{
    OBSVovizodi *rec = recorder();
    OBSTolvo *engine = OBSTolvo::get();
    if (!rec || !engine)
        return QString();
    return engine->take_text(rec->get_item_pos(id));
}

TextSetting *RovidovidiWindow::newTextEditor(bool isNew)
{
    auto *editor = new TextSetting(this, preview(), isNew);
    connect(editor, &TextSetting::textDeleted, this, &RovidovidiWindow::on_removed_text_by_dialog);
    return editor;
}

void RovidovidiWindow::on_text()
{
    emit GlobalSignal::g->sendDataEvent(QStringLiteral("add_words"));
    TextSetting *editor = newTextEditor(true);
    editor->show();
    QWidget *column = vovizodiWidget->rightWidget;
    const QPoint columnTopLeft = column->mapToGlobal(QPoint(0, 0));
    if (layoutDirection() == Qt::RightToLeft)
        editor->move(columnTopLeft + QPoint(column->width(), 0));
    else
        editor->move(columnTopLeft.x() - editor->width(), columnTopLeft.y());

    const int id = editor->itemId();
    OverlayRecord record;
    record.insert(OverlayKey::id, id);
    record.insert(OverlayKey::object, QVariant::fromValue(QPointer<TextSetting>(editor)));
    record.insert(OverlayKey::type, OverlayType::text);

    const OverlayRecord *last = nullptr;
    for (int i = overlays.size() - 1; i >= 0 && !last; --i)
        if (overlays.at(i).value(OverlayKey::type).toString() == OverlayType::text)
            last = &overlays.at(i);
    if (last && !last->value(OverlayKey::setting).toMap().isEmpty()) {
        // The new text takes the look of the previous one, with its own text.
        QVariantMap look = last->value(OverlayKey::setting).toMap();
        look.insert(QStringLiteral("myid"), id);
        look.insert(QStringLiteral("text"), QString());
        editor->settings = look;
        OBSVovizodi *rec = recorder();
        record.insert(OverlayKey::pos, overlayPos(id));
        const float previousScale = rec ? rec->get_item_scale(last->value(OverlayKey::id).toInt()) : 1.0f;
        record.insert(OverlayKey::scale, previousScale);
        if (rec) {
            rec->set_item_scale(id, textScale(previousScale));
            rec->set_item_scale(id, kSelectItem);
        }
        editor->setup_setting_widget(look);
        editor->update_text();
    }

    if (editor->exec() != 0) {
        record.insert(OverlayKey::setting, editor->settings);
        overlays.append(record);
    } else {
        editor->deleteLater();
    }
}

void RovidovidiWindow::on_image()
{
    emit GlobalSignal::g->sendDataEvent(QStringLiteral("add_pic"));
    QSettings *ini = SettingsModel::Obj()->settings();
    QString start = ini->value(kLastImagePath).toString();
    if (start.isEmpty())
        start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QString path;
    if (imageChooserForTest) {
        path = imageChooserForTest();
    } else {
        KORFileDialog dialog(nullptr, tr("选择图片"), start, tr("Images (*.png *.jpg *.gif)"));
        path = dialog.getOpenFileNamePub();
    }
    if (path.isEmpty())
        return;
    ini->setValue(kLastImagePath, path);
    addImageOverlay(path);
}

bool RovidovidiWindow::addImageOverlay(const QString &path)
{
    // The engine, and this check, read only the private copy.
    const QString copy = OverlayPictures::Obj()->copyFor(path);
    QImageReader reader(copy);
    const QSize image = copy.isEmpty() ? QSize() : reader.size();
    if (copy.isEmpty() || !reader.canRead() || image.isEmpty()) {
        qWarning().noquote() << "RovidovidiWindow::on_image skip: not an image:" << path << reader.errorString();
        showTip(tr("无法打开这张图片"));
        return false;
    }
    QString scale = QStringLiteral("1.0");
    // The captured area, not the engine's output size: that is the last
    // take's, which after a region take is the region less its margins again.
    const QSize room = OBSVovizodi::capturedAreaSize();
    const int roomW = room.width();
    const int roomH = room.height();
    if (image.width() > roomW || image.height() > roomH)
        scale = QString::number(qMin(double(roomW) / image.width(), double(roomH) / image.height()), 'g', 6);

    RecordPreview *p = preview();
    const int id = p ? p->record_add_image(copy.toUtf8().constData()) : 0;
    qInfo().noquote() << "RovidovidiWindow::addImageOverlay item" << id << "scale" << scale << path;
    if (OBSVovizodi *rec = recorder())
        rec->set_item_scale(id, scale.toFloat());
    OverlayRecord record;
    record.insert(OverlayKey::id, id);
    record.insert(OverlayKey::type, OverlayType::image);
    record.insert(OverlayKey::path, path);
    record.insert(OverlayKey::scale, scale);
    overlays.append(record);
    return true;
}

void RovidovidiWindow::loadTextAndImage(QList<QVariantMap> *list)
{
    const QString stored = SettingStore::Obj()->getOption(kOverlayOption).toString();
    if (stored.isEmpty() && !list)
        return;
    QList<QVariantMap> records;
    if (list) {
        records = *list;
    } else {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8(), &error);
        if (!document.isArray()) {
            qWarning().noquote() << "RovidovidiWindow::loadTextAndImage skip: stored overlays are no JSON list:"
                                 << error.errorString();
            return;
        }
        records = JsonHelper::jsonArrayToVariantMapList(document.array());
    }

    RecordPreview *p = preview();
    OBSVovizodi *rec = recorder();
    QList<QVariantMap> loaded;
    for (OverlayRecord record : std::as_const(records)) {
        const QString type = record.value(OverlayKey::type).toString();
        int id = 0;
        if (type == OverlayType::text) {
            TextSetting *editor = newTextEditor(false);
            const QPoint previewTopLeft = p ? p->mapToGlobal(QPoint(0, 0)) : QPoint();
            editor->move(previewTopLeft.x() - editor->width(), previewTopLeft.y());
            record.insert(OverlayKey::object, QVariant::fromValue(QPointer<TextSetting>(editor)));
            id = editor->itemId();
            editor->adoptSettings(record.value(OverlayKey::setting).toMap());
            record.insert(OverlayKey::setting, editor->settings);
            editor->update_text();
            editor->setup_setting_widget(editor->settings);
        } else if (type == OverlayType::image) {
            const QString path = record.value(OverlayKey::path).toString();
            if (!QFileInfo::exists(path)) {
                qInfo().noquote() << "RovidovidiWindow::loadTextAndImage drop: picture is gone:" << path;
                continue;
            }
            const QString copy = OverlayPictures::Obj()->copyFor(path);
            if (copy.isEmpty()) {
                qInfo().noquote() << "RovidovidiWindow::loadTextAndImage drop: no picture file to copy:" << path;
                continue;
            }
            id = p ? p->record_add_image(copy.toUtf8().constData()) : 0;
        } else {
            qWarning().noquote() << "RovidovidiWindow::loadTextAndImage skip: unknown overlay kind" << type;
            continue;
        }
        record.insert(OverlayKey::id, id);
        float x = 0;
        float y = 0;
        if (rec && splitPos(record.value(OverlayKey::pos).toString(), &x, &y))
            rec->set_item_pos(id, x, y);
        if (rec) {
            const QVariant scale = record.value(OverlayKey::scale);
            rec->set_item_scale(id, type == OverlayType::text ? textScale(scale) : scale.toFloat());
        }
        loaded.append(record);
    }
    qInfo().noquote() << "RovidovidiWindow::loadTextAndImage re-created" << loaded.size() << "overlays";
    overlays = loaded;
}

void RovidovidiWindow::saveTextAndImage(QList<QVariantMap> *list)
{
    if (!list)
        return;
    OBSVovizodi *rec = recorder();
    QJsonArray array;
    try {
        for (OverlayRecord record : std::as_const(*list)) {
            const int id = record.value(OverlayKey::id).toInt();
            record.insert(OverlayKey::pos, overlayPos(id));
            record.insert(OverlayKey::scale, rec ? rec->get_item_scale(id) : 1.0f);
            // The editor exists only while the program runs.
            if (record.contains(OverlayKey::object))
                record.insert(OverlayKey::object, QVariant::fromValue(nullptr));
            array.append(QJsonObject::fromVariantMap(record));
        }
    } catch (const std::exception &e) {
        qWarning().noquote() << "RovidovidiWindow::saveTextAndImage" << tr("保存录像文字时发生了一个错误") << e.what();
        return;
    }
    const QString text = QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
    SettingStore::Obj()->setOption(kOverlayOption, text);
    SettingStore::Obj()->saveOption();
}

void RovidovidiWindow::resetTextAndImage(QList<QVariantMap> *list)
{
    // The engine's canvas is the captured area itself (the whole screen, a
    // region or a picked window), and an item keeps its canvas place and
    // scale when the area changes: so an overlay keeps its size and its place
    // from the area's top-left corner in every capture kind. Only an overlay
    // that would no longer show is brought back: a picture larger than the
    // area is scaled down to fit it (as when it is added), and an overlay
    // that lies beyond the area's right or bottom edge is moved in.
    QList<QVariantMap> work = list ? *list : overlays;
    const QSize area = OBSVovizodi::capturedAreaSize();
    const int RW = area.width();
    const int RH = area.height();
    if (RW <= 0 || RH <= 0)
        return;
    OBSVovizodi *rec = recorder();

    QList<QVariantMap> fitted;
    for (OverlayRecord record : std::as_const(work)) {
        const QString type = record.value(OverlayKey::type).toString();
        const int id = record.value(OverlayKey::id).toInt();
        // What of the overlay must stay inside the area: a whole picture, the
        // start of a text (its drawn size is the engine's alone).
        QSizeF kept(kTextShownAtLeast, kTextShownAtLeast);
        if (type == OverlayType::image) {
            const QString path = record.value(OverlayKey::path).toString();
            if (!QFileInfo::exists(path)) {
                deleteEditor(record);
                continue;
            }
            const QSize image = OverlayPictures::Obj()->pictureSize(path);
            float s = rec ? rec->get_item_scale(id) : record.value(OverlayKey::scale).toFloat();
            if (!image.isEmpty() && s > 0.0f) {
                const float fit = qMin(float(RW) / image.width(), float(RH) / image.height());
                if (s > fit) {
                    s = fit;
                    if (rec)
                        rec->set_item_scale(id, s);
                    record.insert(OverlayKey::scale, s);
                }
                kept = QSizeF(image.width() * s, image.height() * s);
            }
        } else if (type != OverlayType::text) {
            fitted.append(record);
            continue;
        }
        float x = 0;
        float y = 0;
        if (rec && splitPos(overlayPos(id), &x, &y)) {
            const float nx = qMax(0.0f, qMin(x, float(RW - kept.width())));
            const float ny = qMax(0.0f, qMin(y, float(RH - kept.height())));
            if (nx != x || ny != y)
                rec->set_item_pos(id, nx, ny);
        }
        fitted.append(record);
    }
    overlays = fitted;
}

void RovidovidiWindow::remove_text_image_for_audio()
{
    overlaysHiddenForAudio = true;
    RecordPreview *p = preview();
    OBSVovizodi *rec = recorder();
    QList<QVariantMap> kept;
    for (OverlayRecord record : std::as_const(overlays)) {
        const int id = record.value(OverlayKey::id).toInt();
        try {
            record.insert(OverlayKey::pos, overlayPos(id));
            if (rec)
                record.insert(OverlayKey::scale, rec->get_item_scale(id));
            if (p) {
                p->record_remove_text(id);
                p->record_remove_image(id);
            }
        } catch (const std::exception &e) {
            qWarning().noquote() << "RovidovidiWindow::remove_text_image_for_audio" << tr("移除失败, 可能ID不存在")
                                 << e.what();
            deleteEditor(record);
            continue;
        }
        // The return from audio mode builds new editors for the new items.
        deleteEditor(record);
        record.remove(OverlayKey::object);
        kept.append(record);
    }
    overlays = kept;
    if (p) {
        p->record_remove_text(kNoSelection);
        p->record_remove_image(kNoSelection);
    }
}

void RovidovidiWindow::resume_text_image_by_audio()
{
    if (!overlaysHiddenForAudio)
        return;
    overlaysHiddenForAudio = false;
    QList<QVariantMap> kept = overlays;
    loadTextAndImage(&kept);
    if (SettingStore::Obj()->getRecordLogo())
        if (RecordPreview *p = preview())
            p->add_logo();
}

void RovidovidiWindow::onLeftDoubleClick(QMouseEvent *)
{
    RecordPreview *p = preview();
    if (!p)
        return;
    const int id = p->record_get_item();
    if (id == kNoSelection)
        return;
    const int i = indexOfOverlay(id);
    if (i < 0)
        return;
    // Guarded: the editor may be gone by the time the modal run returns.
    QPointer<TextSetting> editor = editorOf(overlays.at(i));
    if (!editor)
        return;
    if (editor->exec() != 1 || !editor)
        return;
    // The list may have changed while the editor ran.
    const int j = indexOfOverlay(id);
    if (j < 0)
        return;
    QVariantMap setting = overlays.at(j).value(OverlayKey::setting).toMap();
    setting.insert(QStringLiteral("text"), editor->settings.value(QStringLiteral("text")));
    setting.insert(QStringLiteral("font"), editor->settings.value(QStringLiteral("font")));
    overlays[j].insert(OverlayKey::setting, setting);
}

void RovidovidiWindow::onRightClick(QContextMenuEvent *event)
{
    RecordPreview *p = preview();
    if (!p)
        return;
    const int id = p->record_get_item();
    rightClickMenu->clear();
    if (id == kCameraItem) {
        connect(rightClickMenu->addAction(tr("关闭")), &QAction::triggered, this, &RovidovidiWindow::remove_material);
    } else {
        const int i = indexOfOverlay(id);
        if (id == kNoSelection || i < 0)
            return;
        if (overlays.at(i).value(OverlayKey::type).toString() == OverlayType::text)
            connect(rightClickMenu->addAction(tr("编辑")), &QAction::triggered, this,
                    [this] { onLeftDoubleClick(nullptr); });
        connect(rightClickMenu->addAction(tr("删除")), &QAction::triggered, this, &RovidovidiWindow::remove_material);
    }
    rightClickMenu->exec(QCursor::pos());
    if (event)
        event->accept();
}

void RovidovidiWindow::remove_material()
{
    RecordPreview *p = preview();
    if (!p)
        return;
    const int id = p->record_get_item();
    if (id == kCameraItem) {
        // The camera part of the window closes its picture.
        if (!QMetaObject::invokeMethod(this, "onPipBtnClick", Q_ARG(bool, true)))
            qInfo() << "RovidovidiWindow::remove_material skip: no camera picture to close";
        return;
    }
    if (id == kNoSelection)
        return;
    dropOverlay(id);
    p->record_remove_text(kNoSelection);
    p->record_remove_image(kNoSelection);
}

void RovidovidiWindow::onDelete()
{
    RecordPreview *p = preview();
    if (!p)
        return;
    const int id = p->record_get_item();
    qInfo() << "RovidovidiWindow::onDelete selected item" << id;
    if (id != kNoSelection && id != kCameraItem)
        dropOverlay(id);
    remove_material();
}

void RovidovidiWindow::on_removed_text_by_dialog(int id)
{
    const int i = indexOfOverlay(id);
    if (i < 0)
        return;
    // The editor that sent this is still running its own slot.
    deleteEditor(overlays.at(i));
    overlays.removeAt(i);
    saveTextAndImage(&overlays);
}

void RovidovidiWindow::connectOverlays()
{
    VovizodiWidget *page = vovizodiWidget;
    connect(page->textBtn, &QAbstractButton::clicked, this, &RovidovidiWindow::on_text);
    connect(page->imageBtn, &QAbstractButton::clicked, this, &RovidovidiWindow::on_image);
    if (RecordPreview *p = preview()) {
        connect(p, &RecordPreview::LeftDoubleClickSignal, this, &RovidovidiWindow::onLeftDoubleClick);
        connect(p, &RecordPreview::RightClickSignal, this, &RovidovidiWindow::onRightClick);
    }
    connect(deleteShortcut, &QShortcut::activated, this, &RovidovidiWindow::onDelete);
}
