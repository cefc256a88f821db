#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TrelmDataImage;

// The lightbox page of an image component: switches the enlarged view of
// the picture on, groups images as a gallery with an optional forced place,
// and opens the site-wide lightbox defaults.
class InspectorImage_fancybox : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorImage_fancybox(QWidget *parent = nullptr);
    ~InspectorImage_fancybox() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    TrelmDataImage *editedImage() const { return mImage; }

public slots:
    // Tells the general image page, which offers no roll-over picture with
    // a lightbox.
    void fancyboxStateChanged(bool on);
    void onEditDefaultSettings();
    // The order field is offered with a gallery only.
    void groupedChanged(bool grouped);

private:
    void setupForm();

    QGroupBox *cb_fancy_box = nullptr;
    QPushButton *bt_fancybox_default_settings = nullptr;
    QGroupBox *gb_grouped_fancybox = nullptr;
    QLabel *lInfos = nullptr;
    QComboBox *cb_group = nullptr;
    QSpinBox *edit_fancybox_order = nullptr;
    TrelmDataImage *mImage = nullptr;
};
