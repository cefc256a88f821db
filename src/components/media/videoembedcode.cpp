/*
 * Maps the pasted embed text to its single stored key and gives reference operations nothing to
 * visit.
 */
#include "components/media/videoembedcode.h"

VideoEmbedCode::VideoEmbedCode() = default;

VideoEmbedCode::~VideoEmbedCode() = default;

void VideoEmbedCode::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("online_code"), &online_code);
}

void VideoEmbedCode::applyOperation(ResourceReferenceOperation *)
{
}
