#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

class ResourceReferenceOperation;

// The label of one menu entry in one language, with what the editor's
// layout found for it: where the label is cut to fit its box and, for a
// top-level entry, the width the entry gets in the published menu.
class DynMenuLabel : public XmlMapping
{
public:
    DynMenuLabel() = default;
    explicit DynMenuLabel(const QString &text);
    DynMenuLabel(const DynMenuLabel &) = default;
    DynMenuLabel &operator=(const DynMenuLabel &) = default;
    ~DynMenuLabel() override;

    const QString &label() const { return m_label; }
    // Line feeds are dropped: a label is one line.
    void setLabel(const QString &text);
    // The label up to maxVisible() when that is above 0, never cut inside
    // a character (GraphemeText), else the whole label.
    QString visibleLabel() const;
    // -1 when the label fits its box; else the position where it is cut,
    // in UTF-16 units of the label; 0 before any layout.
    int maxVisible() const { return m_maxVisible; }
    void setMaxVisible(int position) { m_maxVisible = position; }
    int rootWidth() const { return m_rootWidth; }
    void setRootWidth(int width) { m_rootWidth = width; }
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }

    // No layout result.
    void clearLayout();
    // Shown, and no layout result; the text stays.
    void reset();

    // Glyph collection takes the label under both text styles of the menu
    // being visited; search indexing indexes it in language.
    void applyOperation(const QString &language, ResourceReferenceOperation *operation) const;

    // "label", "root_width", "max_visible", "hidden".
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    bool m_hidden = false;
    QString m_label;
    int m_maxVisible = 0;
    int m_rootWidth = 0;
};
