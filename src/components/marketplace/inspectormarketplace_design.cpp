/*
 * Shows the design of a market place component as a form and ties its controls to the design's
 * fields. The constructor builds the widgets and fills the fixed lists; initMapProperties then
 * hands the controls and the field addresses of the current component to the properties manager.
 * Zone settings are spread over the pages of a stack, and a combo box selects the visible page.
 * When the manager reports a change, the sheet asks the general sheet to store the market items.
 */
#include "components/marketplace/inspectormarketplace_design.h"

#include "widgets/colors/colorcontrolpicker.h"
#include "components/marketplace/inspectormarketplace_general.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmmodulemarketplace.h"
#include "core/values/richtextstyle.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/panels/fontcombobox.h"
#include "editor/inspector/wysiwyginspector.h"
#include "widgets/editors/pickercombolistintwidget.h"
#include "widgets/styled/widgethelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Serves as translation context, as default object name and as source text of the window title.
// Changing it cuts the form's texts off from their translations.
const char *const FormContext = "inspect_marketplace_designClass";

// Looks the text up in the form's own context. The constructor's list entries use tr and so the
// class's context; a text moved from one to the other needs its translation there.
QString formText(const char *text)
{
    return QCoreApplication::translate(FormContext, text);
}

QLabel *label(QWidget *parent, const char *name, const char *text)
{
    return named(new QLabel(formText(text), parent), name);
}

// The colour is left invalid and the text empty: the button is a plain 22 pixel square until a
// binding gives it a field.
ColorControlPicker *colourButton(QWidget *parent, const char *name)
{
    auto *button = named(new ColorControlPicker(parent, QColor()), name);
    button->setFixedSize(22, 22);
    button->setText(QString());
    // Backgrounds and borders may be translucent; text colours are made
    // opaque once bound.
    button->setHasAlphaChoice(true);
    return button;
}

// The width is only a ceiling. Callers pass 50 for lists of font sizes and 82 for lists of pixel
// values.
QComboBox *combo(QWidget *parent, const char *name, int maximumWidth)
{
    auto *box = named(new QComboBox(parent), name);
    box->setMaximumWidth(maximumWidth);
    return box;
}

QCheckBox *checkBox(QWidget *parent, const char *name, const char *text)
{
    return named(new QCheckBox(formText(text), parent), name);
}

QSpinBox *sizeBox(QWidget *parent, const char *name)
{
    auto *box = named(new QSpinBox(parent), name);
    box->setRange(50, 1500);
    box->setSuffix(QStringLiteral(" px"));
    box->setPrefix(QString());
    box->setFixedHeight(21);
    // Without this, typing 1200 would report 120 on the way, as that already lies in the range,
    // and the intermediate size would be taken for a real change. The value is now reported when
    // editing ends.
    box->setKeyboardTracking(false);
    return box;
}

QGroupBox *flatGroup(QWidget *parent, const char *name, const char *title)
{
    auto *box = named(new QGroupBox(formText(title), parent), name);
    box->setFlat(true);
    // The group may not grow beyond the height its content asks for, so spare height goes to the
    // stretch at the end of the sheet.
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return box;
}

// Creating the grid with the page as parent installs it as the page's layout; callers only add
// rows and then close it with endPage.
QGridLayout *pageGrid(QWidget *page)
{
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(3);
    return grid;
}

void endPage(QGridLayout *grid)
{
    // The spacer goes into the first row after those filled, so this must be the last step for a
    // page; a row added later would land below the spacer. It takes up the spare height and keeps
    // the controls at the top.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, 3);
}

void fillPixels(QComboBox *box, int first, int last)
{
    // Both ends are included, so 0 to 19 gives 20 entries. The number is kept as item data because
    // position and value can differ: in the title height list, position 1 holds 10.
    for (int value = first; value <= last; ++value)
        box->addItem(QStringLiteral("%1 px").arg(value), value);
}

} // namespace

InspectorMarketPlace_design::InspectorMarketPlace_design(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // Must come first, as the lines below fill and connect widgets that it creates.
    setupForm();
    const char *const zones[] = {QT_TR_NOOP("Global Layout zone"), QT_TR_NOOP("Title Layout zone"),
                                 QT_TR_NOOP("Description Layout zone"), QT_TR_NOOP("Price Layout zone"),
                                 QT_TR_NOOP("Image Layout zone")};
    // The code behind each entry, in display order, as read by onZoneLayoutChanged. The second
    // entry, the title zone, carries 4, so entries can be reordered only together with their
    // codes.
    const int zoneData[] = {0, 4, 1, 2, 3};
    for (int i = 0; i < 5; ++i)
        cb_stacked_layout->addItem(tr(zones[i]), zoneData[i]);
    // The text shows a square, such as 320x320, while the data holds just the side, 320.
    for (const int size : {320, 500, 600, 800, 1024})
        cb_images_maximum_resolution->addItem(QStringLiteral("%1x%2").arg(size).arg(size), size);
    for (QComboBox *margins : {bt_prod_global_outer_margin, cb_prod_desc_outer_margin, cb_prod_image_margin})
        fillPixels(margins, 0, 19);
    // The value 0 switches the title band off, and the heights offered start at 10. The default of
    // 25 therefore stands at position 16: one for this entry and 15 for the heights 10 to 24.
    cb_prod_title_height->addItem(tr("No title"), 0);
    fillPixels(cb_prod_title_height, 10, 44);
    const char *const layouts[] = {QT_TR_NOOP("Image + Description"), QT_TR_NOOP("Only description"),
                                   QT_TR_NOOP("Only Image"), QT_TR_NOOP("Image + title + price")};
    // Here position and code are the same: 0 to 3 are the layout types that the product design
    // works with, so the order of the texts must not change on its own.
    for (int i = 0; i < 4; ++i)
        cb_layout_index->addItem(tr(layouts[i]), i);

    // This signal comes from a choice made by the user, not from setting the index in code.
    connect(cb_stacked_layout, QOverload<int>::of(&QComboBox::activated), this,
            &InspectorMarketPlace_design::onZoneLayoutChanged);
    connect(cb_crop_thumbnail, &QCheckBox::toggled, this,
            &InspectorMarketPlace_design::onChangeCroppingThumbnail);
    connect(cb_layout_index, QOverload<int>::of(&QComboBox::activated), this,
            &InspectorMarketPlace_design::onChangeLayout);
    connect(propertiesManager(), &WysiwygPropertiesManager::propertiesChanged, this,
            &InspectorMarketPlace_design::onPropertiesChanged);
    cb_stacked_layout->setCurrentIndex(0);
    // Setting the index above does not reach onZoneLayoutChanged, and that slot would return
    // anyway while no component is bound. The page matching the first entry is therefore shown
    // directly.
    stacked_layout->setCurrentWidget(page_global);
}

InspectorMarketPlace_design::~InspectorMarketPlace_design() = default;

void InspectorMarketPlace_design::setupForm()
{
    // A name that was given earlier is kept.
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(FormContext));
    resize(229, 445);
    setMaximumWidth(250);
    // The selector reaches all widgets below the sheet, so the pages and groups need no font size
    // of their own.
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    setWindowTitle(formText("inspect_marketplace_designClass"));
    auto *column = named(new QVBoxLayout(this), "verticalLayout_2");
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    // Size and layout type.
    QGroupBox *layoutBox = flatGroup(this, "groupBox_2", "Product layout management:");
    auto *layoutGrid = named(new QGridLayout(layoutBox), "gridLayout");
    layoutGrid->setSpacing(10);
    layoutGrid->setContentsMargins(10, 10, 10, 0);
    layoutGrid->addWidget(label(layoutBox, "label_4", "W:"), 0, 0);
    cb_product_width = sizeBox(layoutBox, "cb_product_width");
    layoutGrid->addWidget(cb_product_width, 0, 1);
    layoutGrid->addWidget(label(layoutBox, "label_5", "H:"), 0, 2);
    cb_product_height = sizeBox(layoutBox, "cb_product_height");
    layoutGrid->addWidget(cb_product_height, 0, 3);
    // The fifth column takes the spare width, which keeps the two size boxes and their labels
    // together on the left.
    layoutGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);
    auto *typeRow = named(new QHBoxLayout, "horizontalLayout");
    typeRow->setSpacing(0);
    cb_layout_index = named(new QComboBox(layoutBox), "cb_layout_index");
    typeRow->addWidget(cb_layout_index);
    typeRow->addStretch();
    layoutGrid->addLayout(typeRow, 1, 0, 1, 5);
    column->addWidget(layoutBox);
    column->addSpacing(16);

    // Zones.
    QGroupBox *designBox = flatGroup(this, "groupBox", "Design and Colors");
    auto *designColumn = named(new QVBoxLayout(designBox), "verticalLayout");
    designColumn->setSpacing(10);
    designColumn->setContentsMargins(10, 10, 10, 0);
    auto *zoneRow = named(new QHBoxLayout, "horizontalLayout_2");
    zoneRow->setSpacing(0);
    cb_stacked_layout = named(new QComboBox(designBox), "cb_stacked_layout");
    cb_stacked_layout->setMaxVisibleItems(500);
    cb_stacked_layout->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cb_stacked_layout->setFrame(false);
    zoneRow->addWidget(cb_stacked_layout);
    zoneRow->addStretch();
    designColumn->addLayout(zoneRow);
    stacked_layout = named(new QStackedWidget(designBox), "stacked_layout");
    stacked_layout->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    designColumn->addWidget(stacked_layout);

    // The pages start without a parent. The stack takes ownership when they are added near the end
    // of this method, so a new page must be put in that list as well.
    page_global = named(new QWidget, "page_global");
    QGridLayout *grid = pageGrid(page_global);
    auto *globalBackground = label(page_global, "label_19", "Background");
    auto *globalBorder = label(page_global, "label_18", "Border");
    auto *globalMargin = label(page_global, "label_12", "Margin");
    // The expanding labels take the spare width and push the colour buttons and the margin list to
    // the right edge of the page.
    for (QLabel *expanding : {globalBackground, globalBorder, globalMargin})
        expanding->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(globalBackground, 0, 0);
    bt_prod_global_col_bg = colourButton(page_global, "bt_prod_global_col_bg");
    grid->addWidget(bt_prod_global_col_bg, 0, 1);
    grid->addWidget(globalBorder, 1, 0);
    bt_prod_global_col_border = colourButton(page_global, "bt_prod_global_col_border");
    grid->addWidget(bt_prod_global_col_border, 1, 1);
    grid->addWidget(globalMargin, 2, 0);
    bt_prod_global_outer_margin = combo(page_global, "bt_prod_global_outer_margin", 82);
    grid->addWidget(bt_prod_global_outer_margin, 2, 1, 1, 2);
    cb_font_desc = named(new FontComboBox(page_global), "cb_font_desc");
    grid->addWidget(cb_font_desc, 3, 0, 1, 3);
    auto *flags = named(new QWidget(page_global), "widget");
    flags->setMinimumHeight(40);
    flags->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *flagsColumn = named(new QVBoxLayout(flags), "verticalLayout_3");
    flagsColumn->setSpacing(0);
    flagsColumn->setContentsMargins(0, 0, 0, 0);
    cb_prod_has_shadow = checkBox(flags, "cb_prod_has_shadow", "Has shadow");
    flagsColumn->addWidget(cb_prod_has_shadow);
    cb_prod_has_add_to_cart_link =
        checkBox(flags, "cb_prod_has_add_to_cart_link", "Display 'Add to cart' button");
    flagsColumn->addWidget(cb_prod_has_add_to_cart_link);
    grid->addWidget(flags, 4, 0, 1, 3);
    endPage(grid);

    page_description = named(new QWidget, "page_description");
    grid = pageGrid(page_description);
    grid->addWidget(label(page_description, "label_10", "Sub title"), 0, 0);
    bt_col_subtitle = colourButton(page_description, "bt_col_subtitle");
    grid->addWidget(bt_col_subtitle, 0, 1);
    cb_size_font_subtitle = combo(page_description, "cb_size_font_subtitle", 50);
    grid->addWidget(cb_size_font_subtitle, 0, 2);
    grid->addWidget(label(page_description, "label", "Description text"), 1, 0);
    bt_col_desc_1 = colourButton(page_description, "bt_col_desc_1");
    grid->addWidget(bt_col_desc_1, 1, 1);
    cb_size_font_desc = combo(page_description, "cb_size_font_desc", 50);
    grid->addWidget(cb_size_font_desc, 1, 2);
    grid->addWidget(label(page_description, "label_25", "Margin"), 3, 0);
    cb_prod_desc_outer_margin = combo(page_description, "cb_prod_desc_outer_margin", 82);
    grid->addWidget(cb_prod_desc_outer_margin, 3, 1, 1, 2);
    cb_display_detailed_desc =
        checkBox(page_description, "cb_display_detailed_desc", "Display detailed description");
    grid->addWidget(cb_display_detailed_desc, 4, 0, 1, 3);
    endPage(grid);

    page_title = named(new QWidget, "page_title");
    grid = pageGrid(page_title);
    grid->addWidget(label(page_title, "label_32", "Background"), 0, 0);
    bt_prod_title_col_bg = colourButton(page_title, "bt_prod_title_col_bg");
    grid->addWidget(bt_prod_title_col_bg, 0, 1);
    grid->addWidget(label(page_title, "label_8", "Text"), 1, 0);
    bt_prod_title_col_text = colourButton(page_title, "bt_prod_title_col_text");
    grid->addWidget(bt_prod_title_col_text, 1, 1);
    cb_size_font_title = combo(page_title, "cb_size_font_title", 50);
    grid->addWidget(cb_size_font_title, 1, 2);
    grid->addWidget(label(page_title, "label_11", "Title height"), 2, 0);
    cb_prod_title_height = combo(page_title, "cb_prod_title_height", 82);
    grid->addWidget(cb_prod_title_height, 2, 1, 1, 2);
    endPage(grid);

    page_add_to_cart = named(new QWidget, "page_add_to_cart");
    endPage(pageGrid(page_add_to_cart));

    page_price = named(new QWidget, "page_price");
    grid = pageGrid(page_price);
    grid->addWidget(label(page_price, "label_31", "Background"), 0, 0, 2, 1);
    bt_prod_price_col_bg = colourButton(page_price, "bt_prod_price_col_bg");
    grid->addWidget(bt_prod_price_col_bg, 0, 1);
    grid->addWidget(label(page_price, "label_7", "Text"), 1, 0, 2, 1);
    bt_col_price = colourButton(page_price, "bt_col_price");
    grid->addWidget(bt_col_price, 2, 1);
    cb_size_font_price = combo(page_price, "cb_size_font_price", 50);
    grid->addWidget(cb_size_font_price, 2, 2);
    endPage(grid);

    page_image = named(new QWidget, "page_image");
    grid = pageGrid(page_image);
    cb_crop_thumbnail = checkBox(page_image, "cb_crop_thumbnail", "Crop thumbnail");
    grid->addWidget(cb_crop_thumbnail, 0, 0, 1, 2);
    grid->addWidget(label(page_image, "label_6", "Margin"), 1, 0);
    cb_prod_image_margin = combo(page_image, "cb_prod_image_margin", 82);
    grid->addWidget(cb_prod_image_margin, 1, 1);
    endPage(grid);

    // The order here sets the stack's own index, which differs from the zone codes: the title page
    // has index 2 but code 4. Pages are therefore switched by pointer and not by number.
    for (QWidget *page : {page_global, page_description, page_title, page_add_to_cart, page_price,
                          page_image})
        stacked_layout->addWidget(page);
    column->addWidget(designBox);
    column->addSpacing(16);

    // Flags of the whole block.
    QGroupBox *displayBox = flatGroup(this, "groupBox_3", "General display options");
    auto *displayGrid = named(new QGridLayout(displayBox), "gridLayout_2");
    displayGrid->setSpacing(10);
    displayGrid->setContentsMargins(10, 10, 10, 0);
    cb_display_card_link = checkBox(displayBox, "cb_display_card_link", "Display card link");
    displayGrid->addWidget(cb_display_card_link, 2, 0, 1, 3);
    displayGrid->addWidget(label(displayBox, "label_3", "Card link"), 3, 0);
    bt_col_card_link = colourButton(displayBox, "bt_col_card_link");
    displayGrid->addWidget(bt_col_card_link, 3, 1);
    cb_size_font_card_link = combo(displayBox, "cb_size_font_card_link", 50);
    displayGrid->addWidget(cb_size_font_card_link, 3, 2);
    column->addWidget(displayBox);

    auto *imageGrid = named(new QGridLayout, "gridLayout_9");
    imageGrid->setHorizontalSpacing(0);
    imageGrid->setVerticalSpacing(6);
    imageGrid->setContentsMargins(0, 0, 0, 0);
    imageGrid->addWidget(label(this, "label_2", "Image format"), 0, 0, 1, 2);
    // The image format stands outside the groups and belongs to the component itself, not to its
    // product design.
    cb_images_maximum_resolution =
        named(new PickerComboListIntWidget(this), "cb_images_maximum_resolution");
    cb_images_maximum_resolution->setMaxVisibleItems(20);
    imageGrid->addWidget(cb_images_maximum_resolution, 1, 0);
    imageGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    column->addLayout(imageGrid);
    column->addStretch();
}

int InspectorMarketPlace_design::minimumSheetHeight() const
{
    return 0;
}

QString InspectorMarketPlace_design::iconName() const
{
    return QStringLiteral("market_design.png");
}

bool InspectorMarketPlace_design::acceptsMultipleSelection() const
{
    return true;
}

// Points the sheet at another component. The font size lists are filled first, even without a
// usable component, so that the bindings find their entries in place. If the module or the data is
// null or of another type, nothing is bound and mData stays null.
void InspectorMarketPlace_design::initMapProperties(WysiwygDataGeneric *data,
                                                    WysiwygModuleGeneric *module)
{
    for (QComboBox *sizes : {cb_size_font_subtitle, cb_size_font_desc, cb_size_font_price,
                             cb_size_font_card_link, cb_size_font_title})
        RichTextStyle::fillFontSizeCombo(sizes, -1, -1);
    // Cleared before the checks, so that a failed call does not leave the sheet working on the
    // component of the call before.
    mData = nullptr;
    auto *marketModule = qobject_cast<TrelmModuleMarketPlace *>(module);
    // Both objects have to be of the market place kind: the data supplies the fields and the
    // module the current language. The casts turn a null pointer into null, so no separate test is
    // needed.
    auto *market = marketModule ? dynamic_cast<TrelmDataMarketPlace *>(data) : nullptr;
    if (!market)
        return;
    mData = market;
    mLangCode = marketModule->getCurrentLangCode();
    mData->languageData(mLangCode);

    // The manager receives addresses inside the component's data, so that data must outlive the
    // bindings. Assigning a whole new design to it keeps the addresses good, as the design is a
    // member held by value.
    MarketProductLayout &design = mData->design;
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->bindSpinBox(cb_product_width, &design.prod_width);
    manager->bindSpinBox(cb_product_height, &design.prod_height);
    manager->bindFontCombo(cb_font_desc, &design.desc_font_family);
    manager->bindComboBox(bt_prod_global_outer_margin, &design.prod_global_outer_margin);
    manager->bindColor(bt_prod_global_col_bg, &design.prod_global_bg_gradient);
    manager->bindColor(bt_prod_global_col_border, &design.prod_global_col_border);
    manager->bindComboBox(cb_layout_index, &design.layout_product_type);
    manager->bindCheckBox(cb_display_detailed_desc, &design.display_detailed_description);
    manager->bindCheckBox(cb_prod_has_add_to_cart_link, &design.prod_has_addtocrt_button);
    manager->bindComboBox(cb_size_font_subtitle, &design.prod_desc_csize_subtitle);
    manager->bindComboBox(cb_size_font_desc, &design.prod_desc_size_text);
    manager->bindColor(bt_col_desc_1, &design.prod_desc_col_text_1);
    // Follows the binding and takes back the alpha choice that colourButton switched on, as this
    // is a text colour. The subtitle, price and title text buttons are treated the same way, while
    // the backgrounds and the border keep theirs.
    bt_col_desc_1->setHasAlphaChoice(false);
    manager->bindColor(bt_col_subtitle, &design.prod_desc_col_subtitle);
    bt_col_subtitle->setHasAlphaChoice(false);
    manager->bindComboBox(cb_prod_desc_outer_margin, &design.prod_desc_margin);
    manager->bindComboBox(cb_size_font_price, &design.prod_price_size_text);
    manager->bindColor(bt_col_price, &design.prod_price_col_text_1);
    bt_col_price->setHasAlphaChoice(false);
    manager->bindColor(bt_prod_price_col_bg, &design.prod_price_col_bg);
    manager->bindCheckBox(cb_crop_thumbnail, &design.crop_thumb);
    manager->bindCheckBox(cb_prod_has_shadow, &design.prod_has_shadow);
    manager->bindComboBox(cb_prod_image_margin, &design.prod_img_margin);
    manager->bindColor(bt_prod_title_col_bg, &design.prod_title_col_bg);
    manager->bindColor(bt_prod_title_col_text, &design.prod_title_col_text);
    bt_prod_title_col_text->setHasAlphaChoice(false);
    manager->bindComboBox(cb_size_font_title, &design.prod_title_size_text);
    manager->bindComboBox(cb_prod_title_height, &design.prod_title_height);
    // The card link controls edit the goto fields. The similarly named add_to_card colour and size
    // are separate fields with no control on this sheet.
    manager->bindComboBox(cb_size_font_card_link, &design.size_link_goto_card);
    manager->bindColor(bt_col_card_link, &design.col_link_goto_card);
    manager->bindCheckBox(cb_display_card_link, &design.display_link_card);
    // Bound to the component and not to the design, so copying a design leaves the image
    // resolution as it was.
    manager->bindComboBox(cb_images_maximum_resolution, &mData->img_max_resolution);
}

void InspectorMarketPlace_design::onChangeCroppingThumbnail(bool checked)
{
    Q_UNUSED(checked)
}

void InspectorMarketPlace_design::onChangeLayout(int index)
{
    Q_UNUSED(index)
}

// Shows the page for the chosen zone. The entry's data decides, not its position: choosing the
// second entry gives code 4 and so the title page. An entry without data reads as 0 and leads to
// the global page, while an unknown code leaves the current page visible.
void InspectorMarketPlace_design::onZoneLayoutChanged(int index)
{
    if (!mData)
        return;
    QWidget *page = nullptr;
    switch (cb_stacked_layout->itemData(index).toInt()) {
    case 0:
        page = page_global;
        break;
    case 1:
        page = page_description;
        break;
    case 2:
        page = page_price;
        break;
    case 3:
        page = page_image;
        break;
    case 4:
        page = page_title;
        break;
    case 5:
        page = page_add_to_cart;
        break;
    default:
        return;
    }
    stacked_layout->setCurrentWidget(page);
}

// Passes a change on to the general sheet, which stores the market items. That sheet is looked up
// by class name at each change, so renaming the class breaks the link without a compile error. If
// there is no inspector or no such sheet, nothing happens.
void InspectorMarketPlace_design::onPropertiesChanged()
{
    WysiwygInspector *owner = inspector();
    if (!owner)
        return;
    if (auto *general = qobject_cast<InspectorMarketPlace_general *>(
            owner->sheetByClassName(QStringLiteral("InspectorMarketPlace_general"))))
        general->storeMarketItems();
}
