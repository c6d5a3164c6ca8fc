#pragma once
// Preset files: `presets export FILE [all|user|saved|overrides|NAME...]` and
// `presets import FILE [replace NAME...]`, beside the preset names the `presets MODE` command
// prints.
class VqmCommandTable;

class VqmPresetFileCommands {
 public:
  // Takes over the "presets" command, handing other words to the one registered before.
  static void Register(VqmCommandTable& ioTable);
};
