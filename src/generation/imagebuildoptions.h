#pragma once

// The options that travel with one image handed to the generation for
// building. Every caller so far passes the default-constructed value; the
// options themselves come with the image building.
struct ImageBuildOptions
{
};
