#pragma once

#include "editor/framework/trelmmodulegeneric.h"

class TrelmDataContactForm;

// The editor object of the contact form: fills a newly inserted form with
// sample fields, keeps the component above its minimum size and tall
// enough for its fields, renews the form's mail script when its mail
// settings or field structure change, and draws the form from its own
// markup in the language being edited.
class TrelmModuleForm : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleForm();
    ~TrelmModuleForm() override;

    // A new form gets its sample content in the edited language only; a
    // form read from a page keeps what it holds.
    void initComponent(bool isNew) override;
    // Only a stored state put back ("dump" XML) is compared with the form:
    // the empty reason and a finished resize never renew the mail script.
    void geometryChanged(const QString &reason) override;
    // Painting only reads the form: it adds no per-language record.
    void paintComponent(QPainter *painter) override;
    void sizeChanged() override;
    // A change that makes the fields need more room (a field added, a
    // taller text area, a longer caption) grows the form, so that its
    // buttons stay in sight; it never shrinks it.
    bool onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                           WysiwygDataGeneric *referenceData) override;
    QString inspectorTitle() const override;
    int borderSize(WysiwygDataGeneric *data) const override;
    // The link to the site's "quillora.css" in its preview form; empty
    // without an open site.
    QString rendererHeadCode() const override;

    // What a new form holds: its size, look, sample fields and their texts
    // in the edited language.
    void fillSampleContent(TrelmDataContactForm *form);

private:
    TrelmDataContactForm *form() const;
};
