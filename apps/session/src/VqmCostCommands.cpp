/*
 * Provides the `costs` and `recommend` commands, which share one Device. Loading a cost file
 * stores its measurements and makes its device current, while naming a device only makes it
 * current. `recommend` then fetches the measurements stored under the current device's key and
 * prints a line for each recommendation, so one of the two `costs` forms has to come first.
 */
#include "VqmCostCommands.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>

#include "VqmCommandError.h"
#include "VqmCommandTable.h"
#include "VqmScriptArgs.h"
#include "VqmScriptLexer.h"
#include "VqmSession.h"
#include "visquality/VisQualityCostFile.h"
#include "visquality/VisQualityDevice.h"
#include "visquality/VisQualityMeasurements.h"
#include "visquality/VisQualityRecommender.h"

namespace {
using Args = VqmCommandTable::Arguments;

constexpr const char* kBuiltInScene = "built-in";

// The device the session renders on, and its scene; none until a table is loaded or a device named.
struct Device {
  std::optional<VisQualityMeasurementKey> key;
  // Unset means unknown, which is kept apart from any number.
  std::optional<double> videoMemoryMiB;
};

std::string MemoryText(const std::optional<double>& iMiB) {
  // The cast drops the fraction: 8191.7 is shown as 8191.
  return iMiB ? "video memory " + std::to_string(static_cast<long long>(*iMiB)) + " MiB" : "video memory unknown";
}

std::string DeviceText(const VisQualityMeasurementKey& iKey) {
  return VqmScriptLexer::Quote(iKey.renderer) + " " + VqmScriptLexer::Quote(iKey.driver) + ", scene " +
         VqmScriptLexer::Quote(iKey.scene);
}

// The session's device is also the back-end's, as a host that learns it from its driver tells it.
void Use(Device& ioDevice, Device iNamed) {
  // The named device must carry a key, since the next line reads it without a test; both callers
  // fill it.
  ioDevice = std::move(iNamed);
  VisQualityDevice device{ioDevice.key->renderer, ioDevice.key->driver, std::nullopt, false};
  if (ioDevice.videoMemoryMiB) device.videoMemoryMiB = static_cast<std::int64_t>(*ioDevice.videoMemoryMiB);
  VisQualityDevice::SetCurrent(device);
}

// The word's value after its "name=", or none when the word is not of that name.
std::optional<std::string> Option(const std::string& iWord, const std::string& iName) {
  // The "=" belongs to the match: for the name memory, "memory=8192" gives "8192" and "memory="
  // gives an empty string, while a bare "memory" gives none.
  if (iWord.rfind(iName + "=", 0) != 0) return std::nullopt;
  return iWord.substr(iName.size() + 1);
}

int Positive(const std::string& iWord) {
  const int value = VqmScriptArgs::Int(iWord);
  if (value <= 0) throw VqmCommandError("not a positive integer: '" + iWord + "'");
  return value;
}

void Load(VqmSession& session, Device& device, const Args& args) {
  VqmScriptArgs::Need(args, 2, "costs load FILE");
  VisQualityCostFile file;
  std::string error;
  // Reading and storing both come before Use, so a failure in either leaves the session's device
  // as it was.
  if (!VisQualityCostFile::ReadFile(args[1], file, error)) throw VqmCommandError(error);
  if (!VisQualityMeasurements::Save(file.key, file.measured))
    throw VqmCommandError("the measurements of " + args[1] + " could not be stored");
  // Sums over the render modes for the message: two modes with 3 and 4 costs report 7.
  std::size_t costs = 0;
  for (VisQuality::RenderMode mode : file.measured.table.GetModes()) costs += file.measured.table.Get(mode).size();
  Use(device, Device{file.key, file.videoMemoryMiB});
  session.Out() << "costs loaded " << args[1] << ": " << costs << " costs on " << DeviceText(file.key) << ", "
                << MemoryText(file.videoMemoryMiB) << ", measured " << file.measured.date << "\n";
}

void NameDevice(VqmSession& session, Device& device, const Args& args) {
  const char* usage = "costs device RENDERER DRIVER [memory=MIB] [scene=NAME]";
  // The first word is "device" itself, so 3 to 5 words mean a renderer, a driver and up to two
  // options.
  if (args.size() < 3 || args.size() > 5) throw VqmCommandError(std::string("usage: ") + usage);
  // The scene carries over from the device in use, but the memory does not: without memory= it
  // becomes unknown again.
  Device named{VisQualityMeasurementKey{args[1], args[2], device.key ? device.key->scene : kBuiltInScene},
               std::nullopt};
  for (std::size_t i = 3; i < args.size(); ++i) {
    if (const auto memory = Option(args[i], "memory"))
      named.videoMemoryMiB = Positive(*memory);
    else if (const auto scene = Option(args[i], "scene"))
      named.key->scene = *scene;
    else
      throw VqmCommandError(std::string("usage: ") + usage);
  }
  // Applied only once every option has parsed, so a bad one leaves the former device in force.
  Use(device, named);
  session.Out() << "costs device " << DeviceText(*device.key) << ", " << MemoryText(device.videoMemoryMiB) << "\n";
}

void Recommend(VqmSession& session, const Device& device, const Args& args) {
  if (args.empty() || args.size() > 4) throw VqmCommandError("usage: recommend V [still=HZ] [moving=HZ] [vr=HZ]");
  // The result is dropped on purpose: the call is there to throw for a name the session does not
  // know.
  session.GetViewer(args[0]);
  // A rate that is not given keeps the value Budgets starts with.
  VisQualityRecommender::Budgets budgets;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (const auto still = Option(args[i], "still"))
      budgets.stillHz = Positive(*still);
    else if (const auto moving = Option(args[i], "moving"))
      budgets.movingHz = Positive(*moving);
    else if (const auto vr = Option(args[i], "vr"))
      budgets.vrHz = Positive(*vr);
    else
      throw VqmCommandError("usage: recommend V [still=HZ] [moving=HZ] [vr=HZ]");
  }
  if (!device.key) throw VqmCommandError("no device: load a cost table (costs load FILE) or name one (costs device)");
  // When nothing is stored for the key, an empty table goes to the recommender instead of the
  // command failing.
  const std::optional<VisQualityMeasured> measured = VisQualityMeasurements::Load(*device.key);
  const VisQualityRecommender recommender(budgets, device.videoMemoryMiB);
  for (const auto& recommendation : recommender.RecommendAll(measured ? measured->table : VisQualityCostTable{}))
    session.Out() << "recommend " << args[0] << " " << VisQuality::Convert(recommendation.mode).str() << " "
                  << (recommendation.preset == VisQuality::Invalid ? "none: " : "") << recommendation.reason << "\n";
}
}  // namespace

void VqmCostCommands::Register(VqmCommandTable& ioTable) {
  // Both handlers hold the same Device, which lives as long as either of them; each call of
  // Register makes a separate one.
  auto device = std::make_shared<Device>();
  ioTable.Add(
      "costs",
      [device](VqmSession& session, const Args& args) {
        // The emptiness test guards args[0]; a bare `costs` or an unknown second word falls
        // through to the usage error.
        if (!args.empty() && args[0] == "load") return Load(session, *device, args);
        if (!args.empty() && args[0] == "device") return NameDevice(session, *device, args);
        throw VqmCommandError("usage: costs load FILE | costs device RENDERER DRIVER [memory=MIB] [scene=NAME]");
      },
      true);
  ioTable.Add("recommend", [device](VqmSession& session, const Args& args) { Recommend(session, *device, args); });
}
