#pragma once

class ResourceReferenceOperation;

// Something a site-wide reference operation can be handed to in one call:
// a page, or a component's data.
class ResourceReferenceTarget
{
public:
    virtual ~ResourceReferenceTarget();

    virtual void applyOperation(ResourceReferenceOperation *operation) = 0;
};
