// Carries the precompiled header that every folder library reuses.
