/*
 * Keeps an image record in step with its preview and reports changes to it. A value arrives by
 * binding, as XML or as a chosen name; each route settles the record, sets mSilentLoad and asks
 * the button to load. The button comes back through slot_imageLoaded(), which either just emits
 * image_loaded() or passes the record's XML to announce(). mKind tells which of the two record
 * pointers is in use and is -1 until a binding or an XML value sets it.
 */
#include "editor/resources/pickerimagewidget.h"

#include "editor/resources/resourcesmanagerdialog.h"
#include "core/foundation/graphicsutils.h"
#include "core/serialization/xmlmapping.h"
#include "model/resources/imageresource.h"
#include "model/resources/resourcereference.h"
#include "model/resources/imagepublicationrecord.h"
#include "editor/resources/internalimagebutton.h"

#include <QDebug>
#include <QDomDocument>
#include <QScopedValueRollback>
#include <QToolButton>

namespace {

// The reference kind a "dump" text stores, or -1 when the text is no dump
// of an image record.
int dumpedImageKind(const QString &xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return -1;
    const QDomElement root = document.documentElement();
    if (root.tagName() != XmlMapping::dumpTag)
        return -1;
    const QDomElement type = root.firstChildElement(QStringLiteral("type"));
    if (type.isNull())
        return -1;
    bool ok = false;
    const int kind = type.attribute(QStringLiteral("val")).toInt(&ok);
    // A missing or non-numeric "val" makes toInt() fail, so it counts as no image record, like a
    // reference of another kind.
    if (!ok
        || (kind != ResourceReference::ImageKind && kind != ResourceReference::ImagePublicationKind))
        return -1;
    return kind;
}

} // namespace

PickerImageWidget::PickerImageWidget(QWidget *parent)
    : QWidget(parent)
    , mOwnImageResource(std::make_unique<ImageResource>())
    , mOwnPublicationRecord(std::make_unique<ImagePublicationRecord>())
{
    mImageButton = new InternalImageButton(this);
    mImageButton->setToolTip(tr("clic here to select an image"));

    mRemoveButton = new QToolButton(this);
    mRemoveButton->setToolTip(tr("clic here to remove img"));
    mRemoveButton->hide();
    mRemoveButton->resize(mRemoveButtonSize);
    mRemoveButton->setIcon(GraphicsUtils::standardIcon(0));

    connect(mRemoveButton, &QToolButton::clicked, this, &PickerImageWidget::onRemoveImage);
    connect(mImageButton, &QToolButton::clicked, this, &PickerImageWidget::onSelectImage);
    connect(mImageButton, &InternalImageButton::image_loaded, this,
            &PickerImageWidget::slot_imageLoaded);

    // Until a field is bound, the picker's own records take the values.
    mImageResource = mOwnImageResource.get();
    mPublicationRecord = mOwnPublicationRecord.get();
}

PickerImageWidget::~PickerImageWidget() = default;

void PickerImageWidget::bind(ImageResource *field)
{
    if (!field)
        return;
    mKind = field->kind();
    // The field itself is kept, not a copy: later choices are written straight into it, so it must
    // live as long as the picker uses it. Clearing the other pointer leaves one record to write
    // to.
    mImageResource = field;
    mPublicationRecord = nullptr;
    setImageResource(*field, true);
}

void PickerImageWidget::bindPublicationRecord(ImagePublicationRecord *field)
{
    if (!field)
        return;
    mKind = field->kind();
    mPublicationRecord = field;
    mImageResource = nullptr;
    setPublicationRecord(*field, true);
}

void PickerImageWidget::setImageResource(const ImageResource &record, bool silent)
{
    const QString name = record.imageName();
    setRemoveButtonShown(!name.isEmpty());
    // bind() passes the bound field itself, which needs no copy; another record overwrites the
    // field.
    if (mImageResource && mImageResource != &record)
        *mImageResource = record;
    // This must precede loadImage(): for an empty name the button emits image_loaded() before that
    // call returns, and slot_imageLoaded() already reads the flag.
    mSilentLoad = silent;
    mImageButton->loadImage(name);
}

void PickerImageWidget::setPublicationRecord(const ImagePublicationRecord &record, bool silent)
{
    const QString name = record.reference();
    setRemoveButtonShown(!name.isEmpty());
    if (mPublicationRecord && mPublicationRecord != &record)
        *mPublicationRecord = record;
    mSilentLoad = silent;
    mImageButton->loadImage(name);
}

void PickerImageWidget::setImageName(const QString &name, bool silent)
{
    mEmpty = false;
    setRemoveButtonShown(!name.isEmpty());
    // The record is replaced before the load starts, because slot_imageLoaded() announces what it
    // holds by then. An empty name takes the same path, so a removal is announced too unless
    // silent is set. While mKind is -1, no record is written and nothing is announced.
    if (mKind == ResourceReference::ImageKind && mImageResource) {
        *mImageResource = ImageResource(name);
        mImageResource->setModified(true);
        mImageResource->commitModification();
    } else if (mKind == ResourceReference::ImagePublicationKind && mPublicationRecord) {
        *mPublicationRecord = ImagePublicationRecord(name);
        mPublicationRecord->setModified(true);
        mPublicationRecord->commitModification();
    }
    mSilentLoad = silent;
    mImageButton->loadImage(name);
}

bool PickerImageWidget::hasImage() const
{
    // This answers for the last accepted preview: while a new image is loading, that is still the
    // old one.
    return !mImageButton->pixmap().isNull();
}

QPixmap PickerImageWidget::pixmap() const
{
    return mImageButton->pixmap();
}

QSize PickerImageWidget::imageSize() const
{
    return mImageButton ? mImageButton->imageSize() : QSize(-1, -1);
}

void PickerImageWidget::hideRemoveButton()
{
    // Hiding alone would not last: setRemoveButtonShown() would show the button again with the
    // next image, so the flag holds it back.
    mRemoveButtonHidden = true;
    mRemoveButton->hide();
}

QWidget *PickerImageWidget::dialogParent() const
{
    return mDialogParent ? mDialogParent.data() : window();
}

void PickerImageWidget::setButtonToolTip(const QString &toolTip)
{
    mImageButton->setToolTip(toolTip);
}

void PickerImageWidget::setXmlValue(const QString &xml)
{
    if (mEmitting) {
        // A receiver answered an announcement with a new value.
        qDebug() << "PickerImageWidget::setXmlValue() while announcing a change";
    }
    setEnabled(!xml.isEmpty());
    if (xml.isEmpty()) {
        mRemoveButton->hide();
        // The record and the loaded pixmap stay as they are. mEmpty makes the button paint neither
        // picture nor placeholder and blocks choosing and removing, until a non-empty text or
        // setImageName() clears it.
        mEmpty = true;
        update();
        return;
    }
    mEmpty = false;
    const int kind = dumpedImageKind(xml);
    if (kind == -1) {
        qDebug() << "PickerImageWidget::setXmlValue() ignores a text that is no image record";
        return;
    }
    mKind = kind;
    if (kind == ResourceReference::ImageKind) {
        ImageResource record;
        record.fromXmlString(xml, XmlMapping::dumpTag);
        // Loading silently keeps a value set from outside from being announced back, which could
        // go round in circles with a receiver that answers through setXmlValue().
        setImageResource(record, true);
    } else {
        ImagePublicationRecord record;
        record.fromXmlString(xml, XmlMapping::dumpTag);
        setPublicationRecord(record, true);
    }
}

void PickerImageWidget::slot_imageLoaded()
{
    if (mSilentLoad) {
        emit image_loaded();
        return;
    }
    if (mKind == ResourceReference::ImageKind && mImageResource)
        announce(mImageResource->toXmlString(XmlMapping::dumpTag, true));
    else if (mKind == ResourceReference::ImagePublicationKind && mPublicationRecord)
        announce(mPublicationRecord->toXmlString(XmlMapping::dumpTag, true));
}

void PickerImageWidget::announce(const QString &xml)
{
    {
        // The flag covers these two signals only; it is reset before new_image_has_been_loaded()
        // goes out.
        const QScopedValueRollback<bool> emitting(mEmitting, true);
        emit valueXmlChanged(xml);
        emit valueChanged();
    }
    emit new_image_has_been_loaded();
}

void PickerImageWidget::onSelectImage()
{
    if (mEmpty)
        return;
    QString current;
    if (mKind == ResourceReference::ImageKind && mImageResource)
        current = mImageResource->imageName();
    else if (mKind == ResourceReference::ImagePublicationKind && mPublicationRecord)
        current = mPublicationRecord->reference();
    const QString chosen
        = ResourcesManagerDialog::chooseImage(dialogParent(), QString(), current, QString());
    // An empty result leaves the record untouched; removal has its own path in onRemoveImage().
    if (!chosen.isEmpty())
        setImageName(chosen, false);
}

void PickerImageWidget::onRemoveImage()
{
    if (mEmpty)
        return;
    setImageName(QString(), false);
}

void PickerImageWidget::onTemporizedSelectImage()
{
    setImageName(mPendingImageName, false);
}

void PickerImageWidget::resizeEvent(QResizeEvent *event)
{
    // In a picker of 120 x 100 the preview button gets 118 x 98 and the remove button sits at
    // (100, 80), over its corner. It stays on top because it was created after the preview button.
    mImageButton->resize(width() - 2, height() - 2);
    mRemoveButton->resize(mRemoveButtonSize);
    mRemoveButton->move(width() - mRemoveButtonSize.width(),
                        height() - mRemoveButtonSize.height());
    QWidget::resizeEvent(event);
}

void PickerImageWidget::setRemoveButtonShown(bool hasImage)
{
    mRemoveButton->setVisible(hasImage && !mRemoveButtonHidden);
}
