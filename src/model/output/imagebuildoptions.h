#pragma once

// What a writer hands over with one image it needs published. The run
// keeps the values with the queued image; building the image reads none
// of them.
struct ImageBuildOptions
{
    bool firstFlag = false;
    // Set for a component's second image (its roll-over or zoom image).
    bool secondaryImage = false;
    bool thirdFlag = true;
    int size = -1;
};
