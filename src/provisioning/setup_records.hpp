#pragma once

#include "runtime/installation_records.hpp"
#include "runtime/readiness_records.hpp"
#include "json/record.hpp"

#include <optional>
#include <string>

namespace tarn {

struct InstallDraft {
    std::string channel;
};
TARN_RECORD(InstallDraft, channel)

struct ExistingInstallDraft {
    std::string installRoot;
};
TARN_RECORD(ExistingInstallDraft, installRoot)

/// How the game server comes under management: as a new installation, or by adopting one.
struct ManagedServerSetupInput {
    std::string installMode;
    ManagedPathConfigDraft managedPaths;
    std::optional<InstallDraft> installDraft;
    std::optional<ExistingInstallDraft> attachDraft;
};
TARN_RECORD(ManagedServerSetupInput, installMode, managedPaths, installDraft, attachDraft)

struct AttachFinding {
    std::string severity;
    std::string code;
    std::string message;
};
TARN_RECORD(AttachFinding, severity, code, message)

struct ProposedManagedChange {
    std::string area;
    std::string summary;
    std::optional<std::string> before;
    std::optional<std::string> after;
};
TARN_RECORD(ProposedManagedChange, area, summary, before, after)

/// The server's verdict on an existing installation, and what adopting it would change.
struct AttachValidationResponse {
    std::string installRoot;
    std::string validationStatus;
    json::ListOrEmpty<AttachFinding> findings;
    json::ListOrEmpty<ProposedManagedChange> proposedChanges;
    ReadinessSnapshot readinessAfterAdoption;
};
TARN_RECORD(AttachValidationResponse, installRoot, validationStatus, findings, proposedChanges, readinessAfterAdoption)

} // namespace tarn
