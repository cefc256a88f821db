#pragma once

class ResourceReferenceOperation;

// Something a site-wide reference operation can be handed to in one call.
class ReferenceOperationTarget
{
public:
    virtual ~ReferenceOperationTarget();

    virtual void applyOperation(ResourceReferenceOperation *operation) = 0;
};
