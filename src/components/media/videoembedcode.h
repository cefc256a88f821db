#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

class ResourceReferenceOperation;

// What the user pasted into an embed-code video: a service's embed code,
// a video page address or a bare video id, kept exactly as typed. Stored
// as "data" by its component.
class VideoEmbedCode : public XmlMapping
{
public:
    VideoEmbedCode();
    ~VideoEmbedCode() override;

    // "online_code".
    void xmlSerialize(XmlMappingContext *ctx) override;
    // The pasted text names no file of the site: nothing to visit.
    void applyOperation(ResourceReferenceOperation *operation);

    QString online_code;
};
