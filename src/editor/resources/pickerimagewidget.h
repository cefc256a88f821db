#pragma once

#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

class ImagePublicationRecord;
class ImageResource;
class InternalImageButton;
class QToolButton;

// Edits one image field: a preview button that opens the site's image
// chooser and a small remove button. A choice writes a fresh record into
// the bound field and is announced once its preview has loaded. The
// properties manager exchanges the whole record as XML text under "dump";
// dialogs bind a field directly.
class PickerImageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PickerImageWidget(QWidget *parent = nullptr);
    ~PickerImageWidget() override;

    // Binds field (not owned) and shows it silently; nothing without a field.
    void bind(ImageResource *field);
    void bindPublicationRecord(ImagePublicationRecord *field);
    // The same, and a field makes receiver's slot the only receiver of
    // valueChanged().
    template<typename Receiver, typename Slot>
    void bind(ImageResource *field, Receiver *receiver, Slot slot)
    {
        bind(field);
        if (field)
            reportOnlyTo(receiver, slot);
    }
    template<typename Receiver, typename Slot>
    void bindPublicationRecord(ImagePublicationRecord *field, Receiver *receiver, Slot slot)
    {
        bindPublicationRecord(field);
        if (field)
            reportOnlyTo(receiver, slot);
    }

    // Shows record and copies it into the bound record of its type.
    void setImageResource(const ImageResource &record, bool silent);
    void setPublicationRecord(const ImagePublicationRecord &record, bool silent);
    // Takes a newly chosen image name (empty removes the image).
    void setImageName(const QString &name, bool silent);

    bool hasImage() const;
    QPixmap pixmap() const;
    // The pixel size of the picture the preview was read from: known once
    // the preview has loaded, (-1, -1) until then and without a picture.
    QSize imageSize() const;
    void hideRemoveButton();
    void setDialogParent(QWidget *parent) { mDialogParent = parent; }
    QWidget *dialogParent() const;
    void setButtonToolTip(const QString &toolTip);

signals:
    void new_image_has_been_loaded();
    void image_loaded();
    void valueChanged();
    void valueXmlChanged(const QString &xml);

public slots:
    // A "dump" of an image record (kind 1) or image publication record
    // (kind 4); an empty text means no common value and disables the
    // picker. Other texts are ignored.
    void setXmlValue(const QString &xml);
    void slot_imageLoaded();
    void onSelectImage();
    void onRemoveImage();
    void onTemporizedSelectImage();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    template<typename Receiver, typename Slot>
    void reportOnlyTo(Receiver *receiver, Slot slot)
    {
        if (!receiver)
            return;
        disconnect(this, &PickerImageWidget::valueChanged, nullptr, nullptr);
        connect(this, &PickerImageWidget::valueChanged, receiver, slot);
    }

    friend class InternalImageButton;

    void setRemoveButtonShown(bool hasImage);
    void announce(const QString &xml);

    int mKind = -1;
    std::unique_ptr<ImageResource> mOwnImageResource;
    std::unique_ptr<ImagePublicationRecord> mOwnPublicationRecord;
    ImageResource *mImageResource = nullptr;
    ImagePublicationRecord *mPublicationRecord = nullptr;
    QPointer<InternalImageButton> mImageButton;
    QPointer<QToolButton> mRemoveButton;
    QSize mRemoveButtonSize = QSize(20, 20);
    bool mEmpty = false;
    bool mRemoveButtonHidden = false;
    bool mSilentLoad = false;
    QString mPendingImageName;
    bool mEmitting = false;
    QPointer<QWidget> mDialogParent;
};
