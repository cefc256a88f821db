#pragma once

class ButtonGraphicProperties;
class QString;

// What a component record holding a styled button gives the button's
// inspector pages: the look of its button, the parts of a look its button
// has, and, where the button's texts are its own, its label and tooltip per
// language. The button, the search box and the forms implement it, so that
// the pages reach their button without knowing the kinds.
class ButtonLookHolder
{
public:
    // The parts of a look that a holder's button may lack.
    enum Part {
        // An image behind the normal and the hovered states.
        BackgroundImages = 0x1,
        // A pictogram beside the label.
        Pictograms = 0x2,
        // A look of its own while the button shows the current page.
        PressedState = 0x4,
        // A link of its own, edited on the link page.
        Link = 0x8,
        // A label and a tooltip of its own per language (buttonText()).
        Texts = 0x10,
        AllParts = BackgroundImages | Pictograms | PressedState | Link | Texts
    };
    enum Text { Label, Tooltip };

    virtual ~ButtonLookHolder();

    virtual ButtonGraphicProperties &buttonLook() = 0;
    // The parts the button has, of Part.
    virtual int buttonLookParts() const = 0;
    // The label or the tooltip of the button in language; with create the
    // language's record is made when missing. Null where it is missing and
    // where the button has no Texts of its own.
    virtual QString *buttonText(const QString &language, Text text, bool create);
};
