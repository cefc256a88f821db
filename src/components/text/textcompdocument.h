#pragma once

#include <QTextDocument>

// The document type of off-screen conversions of component texts: upgrades
// of older stored texts, text images and the in-place editor's content.
class TextCompDocument : public QTextDocument
{
    Q_OBJECT

public:
    explicit TextCompDocument(QObject *parent = nullptr);
    ~TextCompDocument() override;
};
