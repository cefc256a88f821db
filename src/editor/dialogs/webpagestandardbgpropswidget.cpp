/*
 * Lets the user edit a page's background, workspace size and footer, writing each change straight
 * into the PageProperties object it was given. There is no apply step: the pickers are bound to
 * fields of that object, and the slots store the rest as soon as a control changes. The
 * constructor fills the controls first and connects most of them afterwards, so that showing the
 * stored values does not count as an edit. Size changes from the list and from typing meet in one
 * apply method per dimension, which reads the text and limits it. To undo edits, the caller has to
 * work on a copy.
 */
#include "editor/dialogs/webpagestandardbgpropswidget.h"

#include "widgets/editors/imagepreview.h"
#include "widgets/styled/widgetlayouthelpers.h"
#include "model/values/pageproperties.h"
#include "editor/panels/genericwebpagepickercontrol.h"
#include "model/resources/imageresource.h"
#include "model/resources/imagetransformation.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "widgets/editors/pickerboolcheckwidget.h"
#include "widgets/editors/pickercolorwidget.h"
#include "editor/resources/pickerimagewidget.h"
#include "widgets/styled/refusedinputnotice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int SizeStep = 100;
// The usual upper end of the size lists; fillSizeCombo() goes higher when the stored size is
// already larger.
constexpr int SizeTop = 30000;
constexpr int MinimumWorkspaceSize = 100;
// Larger backgrounds are known to fail on iOS browsers.
constexpr qint64 LargeImageArea = 2000000;

// QString::number() writes plain digits without grouping, so clampedValue() can read the text back
// with toInt().
void addSizeEntry(QComboBox *combo, int value)
{
    combo->addItem(QString::number(value), value);
}

// The combo box's text as a number within its validator's range.
int clampedValue(const QComboBox *combo)
{
    bool ok = false;
    int value = combo->currentText().toInt(&ok, 10);
    // Text that is no number, such as an empty field during typing, counts as 0 and is then raised
    // to the validator's minimum. With the range 100 to 30000, an empty field gives 100, 1250
    // stays 1250 and 40000 gives 30000.
    if (!ok)
        value = 0;
    if (const auto *validator = qobject_cast<const QIntValidator *>(combo->validator()))
        value = qBound(validator->bottom(), value, validator->top());
    return value;
}

} // namespace

// The properties pointer is kept and must stay valid for as long as the widget exists; it is
// dereferenced without a null check.
WebPageStandardBgPropsWidget::WebPageStandardBgPropsWidget(QWidget *parent,
                                                           PageProperties *properties)
    : QWidget(parent)
    , mProperties(properties)
{
    ui.setupUi(this);
    setWidgetFontPixelSize(ui.boxBgImage, 11, true);
    setWidgetFontPixelSize(ui.boxFooter, 11, true);
    setWidgetFontPixelSize(ui.but_ChooseFooterPage, 11, false);
    setWidgetFontPixelSize(ui.but_RemoveFooterPage, 11, false);
    setWidgetFontPixelSize(ui.decriptionFooter, 11, false);

    // The second argument is the value stored in type_bg_img. The values 0, 2 and 3 have a gap, so
    // a row number must not be used in their place.
    ui.cbBackgroundType->addItem(tr("Default bg alignment"), 0);
    ui.cbBackgroundType->addItem(tr("Screen top left alignment"), 2);
    ui.cbBackgroundType->addItem(tr("Centered bg alignment"), 3);

    // Set before the binds below, because onCheckWarningMessage(), which is handed to the image
    // picker, resolves the image path against this project.
    mProject = WebProject::current();
    ui.label_warning_bg_image->hide();

    ui.but_color_bg->setHasAlphaChoice(false);
    ui.but_color_bg->bindTrelmColor(&mProperties->color());
    ui.but_img_bg->bind(&mProperties->backgroundImage(), this,
                        &WebPageStandardBgPropsWidget::onCheckWarningMessage);
    ui.cbRepeatH->bind(&mProperties->bg_repeat_h);
    ui.cbRepeatV->bind(&mProperties->bg_repeat_v);

    // A stored value without an entry, such as 1, makes findData() return -1 and leaves the box
    // without a selection. The stored value stays as it is until the user picks an entry.
    ui.cbBackgroundType->setCurrentIndex(
        ui.cbBackgroundType->findData(mProperties->type_bg_img, Qt::UserRole, Qt::MatchExactly));
    ui.cb_static_bg->setChecked(mProperties->bg_img_static);

    const QSize size = mProperties->workspace().size();
    // Fill first, connect second: adding entries and setting the text emit the same change signals
    // as the user does, and a connected slot would store values from the half-filled list as the
    // page's width.
    fillSizeCombo(ui.cb_width, MinimumWorkspaceSize, size.width());
    connect(ui.cb_width, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WebPageStandardBgPropsWidget::onWorkspaceWidthChange);
    // Typing changes the text without choosing a row, so both signals are needed. When both fire
    // for one action, the width is simply read from the text and stored twice.
    connect(ui.cb_width, &QComboBox::editTextChanged, this,
            &WebPageStandardBgPropsWidget::onEditWidthChanged);
    fillSizeCombo(ui.cb_height, MinimumWorkspaceSize, size.height());
    connect(ui.cb_height, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WebPageStandardBgPropsWidget::onWorkspaceHeightChange);
    connect(ui.cb_height, &QComboBox::editTextChanged, this,
            &WebPageStandardBgPropsWidget::onEditHeightChanged);

    connect(ui.but_img_bg, &PickerImageWidget::image_loaded, this,
            &WebPageStandardBgPropsWidget::onBackgroundChanged);
    connect(ui.but_img_bg, &PickerImageWidget::new_image_has_been_loaded, this,
            &WebPageStandardBgPropsWidget::onBackgroundChanged);
    connect(ui.cbBackgroundType, QOverload<int>::of(&QComboBox::activated), this,
            &WebPageStandardBgPropsWidget::onBackgroundTypeActivated);
    connect(ui.cb_static_bg, &QCheckBox::toggled, this,
            &WebPageStandardBgPropsWidget::checkboxStaticBackgroungChanged);
    connect(ui.checkbox_centered, &QCheckBox::toggled, this,
            &WebPageStandardBgPropsWidget::checkboxCenteredChange);
    // Already connected at this point, so ticking the box runs checkboxCenteredChange(), which
    // writes back the value just read.
    ui.checkbox_centered->setChecked(mProperties->workspace().isCentered());

    connect(ui.but_ChooseFooterPage, &QPushButton::clicked, this,
            &WebPageStandardBgPropsWidget::chooseFooterPage);
    connect(ui.but_RemoveFooterPage, &QPushButton::clicked, this,
            &WebPageStandardBgPropsWidget::removeFooterPage);

    // Replaces the placeholder label of the form with a clickable preview. Deleting the
    // placeholder also removes it from its layout, and its pointer is cleared so that nothing
    // reaches the deleted widget.
    mFooterPreview = new ImagePreview(this, "");
    connect(mFooterPreview, &ImagePreview::clicked, this,
            &WebPageStandardBgPropsWidget::chooseFooterPage);
    mFooterPreview->setPreferredSize(QSize(111, 91));
    mFooterPreview->update();
    delete ui.preview_footerPage;
    ui.preview_footerPage = nullptr;
    ui.gridLayout1->addWidget(mFooterPreview, 1, 1, Qt::AlignTop | Qt::AlignHCenter);

    // The picker loads its image in the background and reports it later.
    ui.wRepeat->setVisible(ui.but_img_bg->hasImage());
    // Both calls bring the display in line with the stored properties; they need mFooterPreview
    // and mProject, which are set by now.
    refreshFooterPreview();
    onCheckWarningMessage();
}

WebPageStandardBgPropsWidget::~WebPageStandardBgPropsWidget() = default;

// Offers steps of 100 and slots the stored value in at its sorted place. For 1250 the list runs
// 100, 200 and so on to 1200, 1250, 1300 and ends with 30000. A value below the minimum is listed
// first, and one above 30000 raises the maximum, so a stored size can always be shown.
void WebPageStandardBgPropsWidget::fillSizeCombo(QComboBox *combo, int minimum, int value)
{
    const int maximum = qMax(SizeTop, value);
    // Must come first: validator, line edit and completer all belong to the edit field, which
    // exists only in an editable combo box.
    combo->setEditable(true);
    combo->setValidator(new QIntValidator(minimum, maximum, combo));
    RefusedInputNotice::watch(combo->lineEdit(),
                              tr("A size in pixels, from %1 to %2.").arg(minimum).arg(maximum));
    // The default completer would extend a typed 12 to an entry such as 1200, and that number
    // would be stored.
    combo->setCompleter(nullptr);
    int last = 0;
    const auto add = [&](int entry) {
        addSizeEntry(combo, entry);
        last = entry;
    };
    if (value < minimum)
        add(value);
    for (int step = minimum; step < maximum; step += SizeStep) {
        add(step);
        // Strict comparisons on both sides keep a value that is itself a step, such as 1200, from
        // being listed twice.
        if (step < value && value < step + SizeStep)
            add(value);
    }
    // The loop stops short of the maximum, which is added here unless it was the last entry. With
    // a stored 30550 the loop has already added 30550 after 30500, so it is not repeated.
    if (combo->count() == 0 || last != maximum)
        add(maximum);
    // Sets the visible text without moving the current row, so the text and not the row tells
    // which size is in force.
    combo->setEditText(QString::number(value));
}

void WebPageStandardBgPropsWidget::chooseFooterPage()
{
    const QString current = mProperties->pageFooter();
    GenericWebPagePickerControl chooser(this, 2, current);
    // Cancelling the chooser leaves the footer and its preview as they were.
    if (chooser.exec() == QDialog::Accepted) {
        mProperties->setPageFooter(chooser.selectedPage());
        refreshFooterPreview();
    }
}

void WebPageStandardBgPropsWidget::removeFooterPage()
{
    mProperties->setPageFooter(QString());
    refreshFooterPreview();
}

// workspace is a local copy; the change reaches the properties only through setWorkspace().
// Starting from the current value keeps the size intact.
void WebPageStandardBgPropsWidget::checkboxCenteredChange(bool b)
{
    ProjectPageSize workspace = mProperties->workspace();
    workspace.setCentered(b);
    mProperties->setWorkspace(workspace);
}

void WebPageStandardBgPropsWidget::checkboxStaticBackgroungChanged(bool b)
{
    mProperties->bg_img_static = b;
    onCheckWarningMessage();
}

// The activated signal comes from a user's choice and not from setCurrentIndex(), so index is a
// real row here.
void WebPageStandardBgPropsWidget::onBackgroundTypeActivated(int index)
{
    mProperties->type_bg_img = ui.cbBackgroundType->itemData(index, Qt::UserRole).toInt();
}

// Rebuilds the warning from scratch on each call, so a solved problem disappears. Two independent
// conditions can each add a line, and without either the label is hidden.
void WebPageStandardBgPropsWidget::onCheckWarningMessage()
{
    QString text;
    const QString path = mProperties->backgroundImage().resourcePath(mProject);
    qint64 area = 0;
    QSize size;
    if (!path.isEmpty()) {
        QImageReader reader(path);
        size = reader.size();
        // Widening before the multiplication avoids an int overflow: 50000 x 50000 is 2 500 000
        // 000, above the limit of 2 147 483 647. An unreadable image has an invalid size and
        // leaves the area at 0, so it gets no size warning.
        if (size.isValid())
            area = qint64(size.width()) * size.height();
    }
    // The limit itself is still accepted: 2000 x 1000 gives no warning, 2001 x 1000 does.
    if (area > LargeImageArea) {
        text += QLatin1Char('-')
                + tr("Size (%1 x %2 = %3) of your bg image > 2 000 000 px can cause "
                     "troubleshooting under ios devices (iphone/ipad) see doc")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(area);
    }
    if (!path.isEmpty() && mProperties->bg_img_static) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QLatin1Char('-')
                + tr("Static option may cause decrease interface reactivity in ZU and in "
                     "navigator");
    }
    ui.label_warning_bg_image->setText(text);
    ui.label_warning_bg_image->setVisible(!text.isEmpty());
}

void WebPageStandardBgPropsWidget::onWorkspaceWidthChange(int)
{
    applyWorkspaceWidth();
}

void WebPageStandardBgPropsWidget::onWorkspaceHeightChange(int)
{
    applyWorkspaceHeight();
}

void WebPageStandardBgPropsWidget::onEditWidthChanged(const QString &)
{
    applyWorkspaceWidth();
}

void WebPageStandardBgPropsWidget::onEditHeightChanged(const QString &)
{
    applyWorkspaceHeight();
}

// Repeat options are shown only while the picker has an image. This runs again when the picker
// reports one, as the image may not be there yet when the constructor ends.
void WebPageStandardBgPropsWidget::onBackgroundChanged()
{
    ui.wRepeat->setVisible(ui.but_img_bg->hasImage());
}

// Runs on every keystroke. Typing 1250 into an empty field stores 100, 100, 125 and finally 1250,
// since 1 and 12 are raised to the minimum. The height is taken over from the current workspace.
void WebPageStandardBgPropsWidget::applyWorkspaceWidth()
{
    ProjectPageSize workspace = mProperties->workspace();
    workspace.setSize(QSize(clampedValue(ui.cb_width), workspace.size().height()));
    mProperties->setWorkspace(workspace);
}

void WebPageStandardBgPropsWidget::applyWorkspaceHeight()
{
    ProjectPageSize workspace = mProperties->workspace();
    workspace.setSize(QSize(workspace.size().width(), clampedValue(ui.cb_height)));
    mProperties->setWorkspace(workspace);
}

void WebPageStandardBgPropsWidget::refreshFooterPreview()
{
    if (mFooterPreview) {
        // Clearing first means that a footer page that cannot be loaded leaves an empty preview,
        // not the picture of the previous footer.
        mFooterPreview->clear();
        const QString footer = mProperties->pageFooter();
        if (!footer.isEmpty() && mProject) {
            if (WebPageData *page = mProject->loadPage(footer, true)) {
                const ImageTransformation transformation;
                mFooterPreview->setImage(page->snapshotPath(), &transformation);
            }
        }
    }
    // Depends on the stored footer and not on the preview, so a footer whose page fails to load
    // can still be removed.
    ui.but_RemoveFooterPage->setEnabled(mProperties->hasPageFooter());
}
