/*
 * Keeps a button's look as three state records plus one label style, one shadow and one link, and
 * works out which state supplies each part of what is drawn. Reading maps the current fields and
 * converts legacy ones into them, so the order of the mappings matters. The background and text
 * getters share a rule: a state that does not personalize the part hands over to the normal state.
 * The pictogram getter has no such fallback. Sizing and reference visits cover the three states,
 * while image registration picks those the page needs.
 */
#include "model/legacy/buttongraphicproperties.h"

#include "core/serialization/xmlmappingcontext.h"
#include "model/site/resourcereferenceoperation.h"
// The label style and the shadow value live on higher floors; the record
// only stores and copies them.
#include "core/values/richtextstyle.h"
#include "core/values/dropshadowvalue.h"

#include <QColor>
#include <QtMath>

namespace {

// Sets just the background colour and an opaque white label colour; the state's other fields keep
// their defaults.
void initState(ButtonStateProperties &state, const char *background)
{
    state.bg.color.setColor(QColor(QLatin1String(background)));
    state.font_color.setColor(QColor(255, 255, 255, 255));
}

// Looks only at direct children of the context's current element, so it is of use while reading
// only.
bool hasChild(XmlMappingContext *ctx, const QString &name)
{
    return !ctx->element().firstChildElement(name).isNull();
}

} // namespace

// Both pointers are filled here and in the copy constructor and are not reset afterwards, so the
// accessors dereference them without a check.
ButtonGraphicProperties::ButtonGraphicProperties()
    : m_textStyle(std::make_unique<RichTextStyle>())
    , m_shadow(std::make_unique<DropShadowValue>())
{
    m_textStyle->setFontSize(12);
    m_textStyle->setAlignment(Qt::AlignHCenter);
    initState(state_normal, "#575f7d");
    initState(state_over, "#eb8015");
    // The pressed state starts with the hover colours, but it was built with its personalized
    // switches off, so the normal state's colours show until they are turned on.
    state_active.bg.color = state_over.bg.color;
    state_active.font_color = state_over.font_color;
    state_active.border_color = state_over.border_color;
}

// Every field is listed by hand: one added to the class must be added here and in operator=, or
// copies silently lose it. The style and shadow are cloned, so no two records share them.
ButtonGraphicProperties::ButtonGraphicProperties(const ButtonGraphicProperties &other)
    : XmlMapping(other)
    , text_margin(other.text_margin)
    , corner(other.corner)
    , button_style(other.button_style)
    , state_normal(other.state_normal)
    , state_over(other.state_over)
    , state_active(other.state_active)
    , link(other.link)
    , enabled_over(other.enabled_over)
    , enabled_active(other.enabled_active)
    , m_textStyle(std::make_unique<RichTextStyle>(*other.m_textStyle))
    , m_shadow(std::make_unique<DropShadowValue>(*other.m_shadow))
{
}

// Assigns into the existing style and shadow rather than replacing them, so references obtained
// from textStyle() and shadow() stay valid.
ButtonGraphicProperties &ButtonGraphicProperties::operator=(const ButtonGraphicProperties &other)
{
    if (this == &other)
        return *this;
    text_margin = other.text_margin;
    corner = other.corner;
    button_style = other.button_style;
    state_normal = other.state_normal;
    state_over = other.state_over;
    state_active = other.state_active;
    link = other.link;
    enabled_over = other.enabled_over;
    enabled_active = other.enabled_active;
    *m_textStyle = *other.m_textStyle;
    *m_shadow = *other.m_shadow;
    return *this;
}

ButtonGraphicProperties::~ButtonGraphicProperties() = default;

void ButtonGraphicProperties::xmlSerialize(XmlMappingContext *ctx)
{
    mapInt(ctx, QStringLiteral("corner"), &corner);
    mapObject(ctx, QStringLiteral("link"), &link);
    if (ctx->isReading()) {
        // The style and the shadow reset fields their element lacks; an
        // absent element must leave them as they are.
        if (hasChild(ctx, QStringLiteral("text-style")))
            mapObject(ctx, QStringLiteral("text-style"), m_textStyle.get());
    } else {
        mapObject(ctx, QStringLiteral("text-style"), m_textStyle.get());
    }
    mapInt(ctx, QStringLiteral("text-margin"), &text_margin);
    if (ctx->isReading()) {
        if (hasChild(ctx, QStringLiteral("shadow")))
            mapObject(ctx, QStringLiteral("shadow"), m_shadow.get());
    } else {
        mapObject(ctx, QStringLiteral("shadow"), m_shadow.get());
    }
    // The legacy flags can only switch something on; a stored false leaves the values read so far.
    // "has_3d_effect" must come before "button_style", so that a stored style of 1 replaces the 2
    // set here.
    if (ctx->isReading()) {
        bool legacyShadow = false;
        if (mapBool(ctx, QStringLiteral("has_shadow"), &legacyShadow) && legacyShadow)
            m_shadow->mEnabled = true;
        bool legacy3d = false;
        if (mapBool(ctx, QStringLiteral("has_3d_effect"), &legacy3d) && legacy3d)
            button_style = 2;
    }
    mapInt(ctx, QStringLiteral("button_style"), &button_style);
    mapObject(ctx, QStringLiteral("state_normal"), &state_normal);
    mapObject(ctx, QStringLiteral("state_over"), &state_over);
    mapObject(ctx, QStringLiteral("state_active"), &state_active);
    mapBool(ctx, QStringLiteral("enabled_over"), &enabled_over);
    mapBool(ctx, QStringLiteral("enabled_active"), &enabled_active);
    if (!ctx->isReading())
        return;
    // An invalid background becomes fully transparent black. This precedes the colour derivation
    // below, which starts from the background.
    if (!state_normal.bg.color.color().isValid())
        state_normal.bg.color.setColor(QColor(0, 0, 0, 0));
    int shapeType = -1;
    // Without the legacy shape the value is -1 and reading ends here, keeping the corner and
    // border colours as mapped.
    if (!mapInt(ctx, QStringLiteral("but_shape_type"), &shapeType))
        shapeType = -1;
    if (shapeType < 0)
        return;
    // The shape number indexes this table: shape 1 gives corner 100, shape 3 gives 50. A number of
    // 5 or more keeps the corner already read, yet the colours below are still derived.
    static const int cornerOfShape[] = {0, 100, 0, 50, 30};
    if (shapeType < 5)
        corner = cornerOfShape[shapeType];
    // Replaces the border, inner border and relief colours mapped above for each state.
    for (int index = 0; index < 3; ++index)
        deriveStateColors(*state(index), false);
}

// An index other than 1 or 2 yields the normal state, so the result is never null.
ButtonStateProperties *ButtonGraphicProperties::state(int index)
{
    switch (index) {
    case 1:
        return &state_over;
    case 2:
        return &state_active;
    default:
        return &state_normal;
    }
}

const ButtonStateProperties *ButtonGraphicProperties::state(int index) const
{
    // The cast only reuses the switch above; nothing is modified, and the caller gets the pointer
    // back as const.
    return const_cast<ButtonGraphicProperties *>(this)->state(index);
}

void ButtonGraphicProperties::deriveStateColors(ButtonStateProperties &state, bool aqua)
{
    const QColor background = state.bg.color.color();
    if (aqua) {
        // A factor of 100 leaves the colour unchanged, so the aqua border equals the background.
        state.border_color = TrelmColor(background.darker(100));
        QColor glare(Qt::white);
        glare.setAlphaF(0.4);
        state.inner_border_color = TrelmColor(glare);
        state.bg_3d_color = TrelmColor(background.lighter(150));
    } else {
        // Qt scales the HSV value by these percentages: a background of value 150 gets a border
        // and relief of 100 and an inner border of 180.
        state.border_color = TrelmColor(background.darker(150));
        state.inner_border_color = TrelmColor(background.lighter(120));
        state.bg_3d_color = TrelmColor(background.darker(150));
    }
}

// An active state without its own background falls back to the normal state, not to the over
// state, even when over is also true.
const ButtonStateProperties &ButtonGraphicProperties::backgroundState(bool over, bool active) const
{
    if (active)
        return state_active.personalized_bg ? state_active : state_normal;
    if (over)
        return state_over.personalized_bg ? state_over : state_normal;
    return state_normal;
}

const ButtonStateProperties &ButtonGraphicProperties::textState(bool over, bool active) const
{
    if (active)
        return state_active.personalized_text ? state_active : state_normal;
    if (over)
        return state_over.personalized_text ? state_over : state_normal;
    return state_normal;
}

void ButtonGraphicProperties::stateBackground(bool over, bool active,
                                              ColorImageBackground &background,
                                              QColor &borderColor, QColor &innerBorderColor,
                                              QColor &bg3dColor) const
{
    // The three colours come from the same state as the background, so a state that does not
    // personalize its background has its own border colours ignored too.
    const ButtonStateProperties &chosen = backgroundState(over, active);
    background = chosen.bg;
    borderColor = chosen.border_color.color();
    innerBorderColor = chosen.inner_border_color.color();
    bg3dColor = chosen.bg_3d_color.color();
}

void ButtonGraphicProperties::statePicto(bool over, bool active, ImageResource &picto,
                                         int &percentSize, bool *found) const
{
    if (found)
        *found = false;
    // The state is picked without fallback: a hovered button whose over state has no pictogram of
    // its own reports none, even if the normal state has one. Callers tell this from found.
    const ButtonStateProperties &chosen = active ? state_active
                                          : over ? state_over
                                                 : state_normal;
    if (!chosen.personalized_picto)
        return;
    if (found)
        *found = true;
    picto = chosen.picto;
    percentSize = chosen.picto_percent_size;
}

void ButtonGraphicProperties::stateTextStyle(bool over, bool active, RichTextStyle &style,
                                             bool &fontShadow) const
{
    const ButtonStateProperties &chosen = textState(over, active);
    // The whole label style is copied first, then the state's underline and colour go on top; an
    // underline set in the label style itself therefore has no effect here.
    style = *m_textStyle;
    style.setUnderline(chosen.font_underline);
    style.setColor(TrelmColor(chosen.font_color.color()));
    fontShadow = chosen.font_shadow;
}

void ButtonGraphicProperties::setSize(const QSize &size)
{
    for (int index = 0; index < 3; ++index)
        state(index)->setSize(size);
}

void ButtonGraphicProperties::registerStateImages(HTMLGenerationContext *context)
{
    // With the active look off, a button linking to the page being written is treated like any
    // other and registers the normal and hover images.
    if (link.sameTarget(context) && enabled_active) {
        state_active.registerImages(context);
        return;
    }
    state_normal.registerImages(context);
    if (enabled_over)
        state_over.registerImages(context);
}

void ButtonGraphicProperties::applyOperation(ResourceReferenceOperation *operation)
{
    const QString owner = operation->ownerName();
    for (int index = 0; index < 3; ++index) {
        ButtonStateProperties *each = state(index);
        operation->visitImage(each->bg.image, owner);
        operation->visitImage(each->picto, owner);
    }
    operation->visitHyperLink(link, owner);
}
