#pragma once

class ProjectGeneration;
class ProtectedPagesGate;

// Writes the protected pages' gate through a publication run: its script,
// the file keeping the digest of the site's password, and the access rules
// of its folder.
class ProtectedPagesGateWriter
{
public:
    // Nothing for a preview or without protected pages. A gate whose
    // password or digest cannot be had is reported failed, never made of
    // another password.
    static void write(ProjectGeneration &run, const ProtectedPagesGate &gate);
};
