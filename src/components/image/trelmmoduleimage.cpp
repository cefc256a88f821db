/*
 * Loads, composes and paints the picture of an image component in the editor, and fits the
 * component's box to its picture and border. Loading runs as a chain: reloadImage picks a scale,
 * requestPicture asks the shared cache, imageUpdated2 stores the result in mScaledImage, and
 * rebuildImage composes mDisplayImage and mShadowImage from it for paintComponent. m_loadSerial
 * ties a result to the latest request, and m_requestedScale stops repaints from asking twice. Undo
 * and redo enter the chain through geometryChanged, while onPropertyChanged only adjusts the
 * record being edited, and a drop ends in a property change command.
 */
#include "components/image/trelmmoduleimage.h"

#include "components/image/scaledpicturecache.h"
#include "components/image/trelmdataimage.h"
#include "core/foundation/containedpath.h"
#include "core/foundation/graphicsutils.h"
#include "core/language/languagesupport.h"
#include "core/serialization/xmlmapping.h"
#include "core/values/dropshadowvalue.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/resources/pickerimagewidget.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygview.h"
#include "model/resources/asyncimageinsertion.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"

#include <QComboBox>
#include <QGraphicsSceneDragDropEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// How far the centre of a box turned by rotation moves when the box goes
// from size before to size after, measured on the turned boxes' bounds.
QPoint centreCorrection(const QSize &before, const QSize &after, int rotation)
{
    // Half the growth on each axis: unrotated, 100 x 50 to 120 x 70 gives (10, 10). Callers
    // subtract it from the position, so the box grows around its centre.
    const QSizeF b0 = WysiwygComponent::rotatedBoundingBox(QSizeF(before), rotation).size();
    const QSizeF b1 = WysiwygComponent::rotatedBoundingBox(QSizeF(after), rotation).size();
    return QPoint(qRound((b1.width() - b0.width()) / 2.0), qRound((b1.height() - b0.height()) / 2.0));
}

// Pictures are read at most this much finer than the page's own pixels.
constexpr qreal MaximumScale = 4;

// Device pixels per page pixel, up to the next half: a zoom step of 0.2
// does not read the picture again each time.
qreal roundedScale(qreal scale)
{
    // The 0.01 keeps a scale a hair above a step from jumping to the next one: 1.504 gives
    // ceil(2.998) / 2 = 1.5, while 1.6 gives ceil(3.19) / 2 = 2.
    return std::clamp(std::ceil(scale * 2 - 0.01) / 2, 1.0, MaximumScale);
}

QSize scaledSize(const QSize &size, qreal scale)
{
    return QSize(qRound(size.width() * scale), qRound(size.height() * scale));
}

QString mainImageName(const WysiwygDataGeneric *data)
{
    // A record of another type counts as having no name, so fitPicture sees no change of picture
    // between two of them.
    const auto *image = dynamic_cast<const TrelmDataImage *>(data);
    return image ? image->roll_over.image().imageName() : QString();
}

} // namespace

TrelmModuleImage::TrelmModuleImage() = default;

TrelmModuleImage::~TrelmModuleImage() = default;

TrelmDataImage *TrelmModuleImage::imageData() const
{
    // Null without a record or with one of another type. Callers test for it, except paintPicture,
    // which relies on the test in paintComponent.
    return dynamic_cast<TrelmDataImage *>(data());
}

void TrelmModuleImage::initComponent(bool isNew)
{
    Q_UNUSED(isNew)
    reloadImage();
}

void TrelmModuleImage::sizeChanged()
{
    reloadImage();
}

bool TrelmModuleImage::isRotatable() const
{
    const auto *component = dynamic_cast<const TrelmDataGeneric *>(data());
    return !component || !component->isEmbeddedObject();
}


QString TrelmModuleImage::inspectorTitle() const
{
    return tr("Image properties");
}

int TrelmModuleImage::borderSize(WysiwygDataGeneric *data) const
{
    // Reads the record passed in, not the component's own, so that fitBorder can measure the
    // border before and after a change.
    const auto *image = dynamic_cast<const TrelmDataImage *>(data);
    return image ? image->borderWidth() : 0;
}

bool TrelmModuleImage::canDropMimeData(const QMimeData *mimeData) const
{
    return mimeData && AsyncImageInsertion::canInsert(mimeData);
}

void TrelmModuleImage::reloadImage()
{
    // The previous picture stays on screen, without its shadow, until the
    // new one arrives.
    mShadowImage = QImage();
    // A finer scale reached by an earlier zoom is kept: after a request at 3, a resize on a screen
    // of ratio 1 reads at 3 again.
    requestPicture(std::max(screenScale(), m_requestedScale));
}

qreal TrelmModuleImage::screenScale() const
{
    const WysiwygComponent *component = item();
    const auto *scene = component ? qobject_cast<const WysiwygScene *>(component->itemScene())
                                  : nullptr;
    // Without an item, a scene or a view the answer is 1, one device pixel per page pixel.
    const WysiwygView *view = scene ? scene->view() : nullptr;
    // A zoom asks for more where a component is painted: the components of
    // a page opened zoomed in take no more memory than those in sight.
    return view ? roundedScale(view->devicePixelRatioF()) : 1;
}

void TrelmModuleImage::requestPicture(qreal scale)
{
    TrelmDataImage *data = imageData();
    WebProject *project = WebProject::current();
    if (!data || !project)
        return;
    // Recorded before the load starts, so that repaints during the load do not ask for the same
    // scale again.
    m_requestedScale = scale;
    const quint64 serial = ++m_loadSerial;
    const int border = data->background.border_size;
    const QSize inner = data->geometry.size - QSize(2 * border, 2 * border);
    // Loads may finish in any order: only the latest one is shown.
    const auto arrived = [this, serial](const QImage &image) {
        if (serial == m_loadSerial)
            imageUpdated2(image, QSize());
    };
    // The empty picture goes through the event loop, and Qt drops the call if this object is
    // destroyed first. The serial is already raised, so a load still running for the former size
    // cannot replace it.
    if (inner.width() <= 0 || inner.height() <= 0) {
        // No room for a picture: nothing is read.
        QMetaObject::invokeMethod(this, [arrived] { arrived(QImage()); }, Qt::QueuedConnection);
        return;
    }
    const QString path =
        ContainedPath::join(project->projectContext().imagesFolder(), data->roll_over.image().imageName());
    ScaledPictureCache::instance().request(path, inner, scale, this, arrived);
}

void TrelmModuleImage::imageUpdated2(QImage img0, QSize size)
{
    Q_UNUSED(size)
    TrelmDataImage *data = imageData();
    if (!data)
        return;
    const int border = data->background.border_size;
    const QSize inner(data->geometry.size.width() - 2 * border,
                      data->geometry.size.height() - 2 * border);
    // Reset first, so that a box without a picture is composed at one pixel per page pixel.
    m_pictureScale = 1;
    if (img0.isNull() || inner.width() <= 0 || inner.height() <= 0) {
        mScaledImage = QImage();
    } else {
        // A picture read for this size is shown as it came, shared with the
        // other components that show it.
        m_pictureScale = img0.devicePixelRatio();
        const QSize pixels = scaledSize(inner, m_pictureScale);
        mScaledImage = img0;
        // rebuildImage paints pixel for pixel, so the size has to match exactly: an inside of 100
        // x 80 at ratio 1.5 needs 150 x 120. Any other size is stretched to it, proportions
        // ignored.
        if (img0.size() != pixels) {
            mScaledImage = img0.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            mScaledImage.setDevicePixelRatio(m_pictureScale);
        }
    }
    rebuildImage();
}

void TrelmModuleImage::rebuildImage()
{
    TrelmDataImage *data = imageData();
    if (!data)
        return;
    const int border = data->background.border_size;
    const QSize box = data->geometry.size;
    const int opacity = data->roll_over.opacity();
    // Composed at the picture's own pixels per page pixel.
    const qreal scale = m_pictureScale;

    mComposedImage = QImage();
    if (box.width() > 0 && box.height() > 0) {
        QPixmap picture = QPixmap::fromImage(mScaledImage);
        // With ratio 1 the brush counts raw pixels; its transform below then undoes the scale
        // exactly once.
        picture.setDevicePixelRatio(1);
        mComposedImage = QImage(scaledSize(box, scale), QImage::Format_ARGB32_Premultiplied);
        mComposedImage.fill(Qt::transparent);
        QPainter painter(&mComposedImage);
        // From here on all coordinates are page pixels, whatever the resolution of the composed
        // picture.
        painter.scale(scale, scale);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);

        const QRect inner(border, border, box.width() - 2 * border, box.height() - 2 * border);
        QList<int> radii = data->background.cornerSizes();
        if (radii.size() == 1)
            radii = {radii.at(0), radii.at(0), radii.at(0), radii.at(0)};
        // A radius is cut to half the shorter inner side, then reduced by the border, since the
        // picture's edge lies that far inside the box. With border 5 and an inside of 100 x 60, 40
        // becomes 30 and then 25, and 3 becomes 0.
        const int limit = std::min(inner.width() / 2, inner.height() / 2);
        for (int &radius : radii)
            radius = std::max(0, std::min(radius, limit) - border);
        if (!picture.isNull()) {
            // The picture's top-left pixel lands on the inside's corner, each
            // of its pixels on one pixel of the composed picture.
            QBrush brush(picture);
            brush.setTransform(QTransform::fromScale(1 / scale, 1 / scale));
            painter.setBrush(brush);
            painter.setBrushOrigin(border, border);
            painter.drawPath(GraphicsUtils::roundedRectPath(inner, radii));
        }
        // The picture brush is taken off so that it cannot fill anything while the border is
        // painted. The border comes last and is drawn even when there is no picture.
        painter.setBrush(Qt::NoBrush);
        painter.setBrushOrigin(0, 0);
        data->background.paintBorder(&painter, QRect(QPoint(0, 0), box));
    }

    // The shadow is taken from the composed picture before opacity touches it; opacity is then
    // applied once to the shadow and once to the display copy.
    if (data->hasShadow() && !mComposedImage.isNull()) {
        mShadowImage = GraphicsUtils::shadowImage(mComposedImage,
                                                  qRound(data->background.shadow().mStrength * scale));
        GraphicsUtils::setImageOpacity(mShadowImage, opacity);
        mShadowImage.setDevicePixelRatio(scale);
    }
    // Set only after painting: QPainter applies an image's ratio by itself, which would come on
    // top of painter.scale and enlarge everything twice.
    mComposedImage.setDevicePixelRatio(scale);
    mDisplayImage = mComposedImage;
    GraphicsUtils::setImageOpacity(mDisplayImage, opacity);
    repaintComponent();
}

void TrelmModuleImage::paintComponent(QPainter *painter)
{
    TrelmDataImage *data = imageData();
    if (!data)
        return;
    const QSize size = item() ? item()->geometry().size : data->geometry.size;
    const QRect area(QPoint(0, 0), size);
    // Without a main picture nothing else is painted, not even the link icon.
    if (!data->hasImage()) {
        drawPlaceholder(painter, area, QString(), true);
        return;
    }

    if (item() && item()->isResizing()) {
        // Not composed again while the box is dragged.
        if (!mDisplayImage.isNull()) {
            // The old composition keeps its proportions at the top left: 200 x 100 in a box
            // dragged to 300 x 300 is shown as 300 x 150.
            const QSize fitted = mDisplayImage.size().scaled(size, Qt::KeepAspectRatio);
            painter->drawImage(QRect(QPoint(0, 0), fitted), mDisplayImage);
        }
    } else {
        // The picture at hand is painted first, so something shows while a finer one is on its
        // way.
        paintPicture(painter, area);
        askForFinerPicture(painter);
    }
    link_icon(painter, area,
              data->link.isDefined() ? QStringList{QStringLiteral("link")} : QStringList());
}

void TrelmModuleImage::askForFinerPicture(const QPainter *painter)
{
    // A zoom or a denser screen shows more device pixels per page pixel
    // than the picture was read with: it is read again, finer, once.
    const QTransform device = painter->deviceTransform();
    // The length of one page pixel on the device, whatever the rotation: at double size and turned
    // by 90 degrees, m11 is 0 and m12 is 2 in magnitude, which still gives 2.
    const qreal wanted = roundedScale(std::hypot(device.m11(), device.m12()));
    if (wanted <= m_requestedScale)
        return;
    // Raised here and not only in the queued call, or each repaint before that call would queue
    // another. The request is queued because this runs in the middle of a paint.
    m_requestedScale = wanted;
    QMetaObject::invokeMethod(
        this, [this, wanted] { requestPicture(wanted); }, Qt::QueuedConnection);
}

void TrelmModuleImage::paintPicture(QPainter *painter, const QRect &area) const
{
    const TrelmDataImage *data = imageData();
    // Both tests are needed: reloadImage empties the shadow while a picture loads, and
    // rebuildImage leaves the former one in place when the shadow is switched off.
    if (data->hasShadow() && !mShadowImage.isNull()) {
        const DropShadowValue &shadow = data->background.shadow();
        // The angle is in degrees and y grows downwards, so 90 puts the shadow below. An offset of
        // 10 at 45 degrees gives 7 on both axes, the fraction cut off.
        const double angle = shadow.mAngle * 2.0 * M_PI / 360.0;
        const int dx = int(std::cos(angle) * shadow.mOffset);
        const int dy = int(std::sin(angle) * shadow.mOffset);
        // The shadow's own size in page pixels.
        QRect shadowArea(QPoint(0, 0), scaledSize(mShadowImage.size(), 1 / mShadowImage.devicePixelRatio()));
        // Centred before it is shifted, so that a shadow picture larger than the box spreads
        // evenly around it.
        shadowArea.moveCenter(area.center());
        shadowArea.translate(dx, dy);
        painter->drawImage(shadowArea, mShadowImage);
    }
    if (!mDisplayImage.isNull())
        painter->drawImage(area, mDisplayImage);
}

void TrelmModuleImage::geometryChanged(const QString &reason)
{
    TrelmModuleGeneric::geometryChanged(reason);
    TrelmDataImage *data = imageData();
    if (!data)
        return;
    // At least one pixel stays inside the border: a width of 5 gives a minimum of 11 x 11.
    const int border = data->borderWidth();
    if (item())
        item()->setMinimumSize(QSize(2 * border + 1, 2 * border + 1));
    data->roll_over.setSize(data->contentRect().size());
    // Past this test, reason is taken to be a dumped record and is parsed as XML.
    if (reason.isEmpty() || reason == QLatin1String("resizing"))
        return;

    // Undo or redo put a stored state back; reason is the one before it.
    TrelmDataImage previous;
    previous.fromXmlString(reason, XmlMapping::dumpTag);
    // A border change alters the inside for which the picture is read, so it needs a new load.
    // Other background changes and opacity only need composing again, which a load ends with
    // anyway.
    const bool reload = !data->roll_over.image().isEqual(previous.roll_over.image())
        || data->background.border_size != previous.background.border_size;
    const bool redraw = !data->background.isEqual(previous.background)
        || data->roll_over.opacity() != previous.roll_over.opacity()
        || !data->background.shadow().isEqual(previous.background.shadow());
    if (reload)
        reloadImage();
    else if (redraw)
        rebuildImage();
}

bool TrelmModuleImage::onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                                         WysiwygDataGeneric *referenceData)
{
    // data is the record before the change and referenceData the edited one. The fitting methods
    // write only to the latter and return true once they have set its geometry.
    if (!data || !referenceData)
        return false;
    const auto *combo = qobject_cast<QComboBox *>(sender);
    if (combo && combo->objectName() == QLatin1String("cb_border_size"))
        return fitBorder(data, referenceData);
    return fitPicture(sender, data, referenceData);
}

bool TrelmModuleImage::fitBorder(WysiwygDataGeneric *data, WysiwygDataGeneric *referenceData)
{
    // The picture inside keeps its size: the box grows or shrinks around it.
    const int before = borderSize(data);
    const int after = borderSize(referenceData);
    WysiwygComponentGeometricData &geometry = referenceData->geometry;
    const QSize oldSize = geometry.size;
    // From border 2 to 5, a box of 100 x 80 becomes 106 x 86; unrotated, its position moves by 3
    // up and left, but not past 0.
    const QSize newSize = oldSize - QSize(2 * before, 2 * before) + QSize(2 * after, 2 * after);
    QPoint pos = geometry.pos - centreCorrection(oldSize, newSize, geometry.rot);
    pos.setX(std::max(pos.x(), 0));
    pos.setY(std::max(pos.y(), 0));
    geometry.pos = pos;
    geometry.size = newSize;
    if (item())
        item()->setMinimumSize(QSize(2 * after + 1, 2 * after + 1));
    return true;
}

bool TrelmModuleImage::fitPicture(QObject *sender, WysiwygDataGeneric *data,
                                  WysiwygDataGeneric *referenceData)
{
    const QString oldName = mainImageName(data);
    const QString newName = mainImageName(referenceData);
    if (oldName == newName && data->geometry.kp_ratio == referenceData->geometry.kp_ratio)
        return false;

    // Worked on as a copy, so that the early return below leaves referenceData untouched.
    WysiwygComponentGeometricData g = referenceData->geometry;
    // Negative means the picture's own size is unknown; the tests below then skip the limits that
    // depend on it.
    QSize natural(-1, -1);
    if (oldName != newName) {
        // Choosing a picture always switches keep proportions on.
        g.kp_ratio = true;
        const auto *picker = qobject_cast<const PickerImageWidget *>(sender);
        if (picker && picker->objectName() == QLatin1String("bt_image_0")) {
            // Known once the chooser has read the picture; until then the
            // stored proportions are kept.
            const QSize size = picker->imageSize();
            if (size.width() > 0 && size.height() > 0) {
                natural = size;
                g.size_kp_ratio = natural;
            }
        }
    }
    if (!g.kp_ratio)
        return false;

    const int border = borderSize(referenceData);
    const QSize frame(2 * border, 2 * border);
    // Room is measured on the box before the change. A small box grows for a larger picture: 150 x
    // 100 without border and a picture of 800 x 400 get a room of 200 x 200 and a target of 200 x
    // 100.
    QSize room = data->geometry.size - frame;
    if (room.width() < 200 && room.height() < 200
        && (natural.width() > 200 || natural.height() > 200))
        room = QSize(200, 200) - frame;
    // Stored proportions with a zero side cannot be scaled, so the whole room is used.
    QSize target = room;
    if (g.size_kp_ratio.width() != 0 && g.size_kp_ratio.height() != 0)
        target = g.size_kp_ratio.scaled(room, Qt::KeepAspectRatio);
    // Never shown larger than its own pixels by this fitting.
    if (natural.width() >= 0 && natural.height() >= 0 && natural.width() < target.width()
        && natural.height() < target.height())
        target = natural;
    const QSize newSize = target + frame;

    QPoint pos = g.pos - centreCorrection(referenceData->geometry.size, newSize, g.rot);
    const auto *scene = item() ? dynamic_cast<const WysiwygScene *>(item()->itemScene()) : nullptr;
    if (scene) {
        // Held to the page only when there is a scene: on a page 800 wide, a box of 300 at x 600
        // moves to 500.
        const QRectF page = scene->editableSceneRect();
        pos.setX(std::max(pos.x(), 0));
        if (pos.x() > page.width() - newSize.width())
            pos.setX(int(page.width() - newSize.width()));
        pos.setY(std::max(pos.y(), 0));
        if (pos.y() + newSize.height() > page.height())
            pos.setY(int(page.height() - newSize.height()));
    }

    WysiwygComponentGeometricData &geometry = referenceData->geometry;
    geometry.size_kp_ratio = g.size_kp_ratio;
    geometry.kp_ratio = g.kp_ratio;
    geometry.pos = pos;
    geometry.size = newSize;
    return true;
}

void TrelmModuleImage::dropMimeData(QGraphicsSceneDragDropEvent *event)
{
    if (!event || !imageData())
        return;
    WebProject *project = WebProject::current();
    if (!project)
        return;
    const QMimeData *mimeData = event->mimeData();
    if (!AsyncImageInsertion::canInsert(mimeData))
        return;

    // The import lets events run: the component, its item and its scene
    // may go meanwhile, and are looked up again afterwards.
    QPointer<TrelmModuleImage> self(this);
    QPointer<WysiwygScene> scene(item() ? dynamic_cast<WysiwygScene *>(item()->itemScene())
                                        : nullptr);
    const QString folder = project->projectContext().imagesFolder();
    const QString virtualPath =
        LanguageSupport::translate("AsyncImageInsertion", "Image import (%1)") + QLatin1Char('/');
    // Not a child of this object, which may be destroyed before it.
    const ContainedFile::Folder site = project->projectContext().siteFolder();
    AsyncImageInsertion insertion(nullptr, mimeData, folder, virtualPath,
                                  project->imagesVirtualFolder(), nullptr, &site);
    if (!insertion.execWithProgress(nullptr))
        return;
    const QVector<InfoInsertion> files = insertion.insertedFiles();
    // Only a drop that stored exactly one file replaces the picture.
    if (files.size() != 1)
        return;
    // Tested before any member is used again, since this object may be gone by now.
    if (!self || !scene)
        return;
    TrelmDataImage *current = self->imageData();
    WysiwygComponent *component = self->item();
    // The component must still be in the scene where the drop began, as the command is pushed to
    // that scene.
    if (!current || !component || component->itemScene() != scene.data())
        return;

    const InfoInsertion stored = files.first();
    // A full copy made through XML, in which only the picture and its stored proportions change;
    // the box keeps its size. The current record is not edited here: the change goes to the scene
    // as a command.
    TrelmDataImage replacement;
    replacement.fromXmlString(current->toXmlString(XmlMapping::dumpTag, true), XmlMapping::dumpTag);
    replacement.geometry.size_kp_ratio = QSize(stored.width, stored.height);
    replacement.roll_over.setImage(stored.storedName);
    scene->pushPropertyChangeCommand({component},
                                     {replacement.toXmlString(XmlMapping::dumpTag, true)});
}
