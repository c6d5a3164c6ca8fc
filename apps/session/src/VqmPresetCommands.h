#pragma once
// The `presets` command: `presets MODE` prints the preset names of a render mode; preset files
// with `presets export FILE [all|user|saved|overrides|NAME...]` and
// `presets import FILE [replace NAME...]`.
class VqmCommandTable;

class VqmPresetCommands {
 public:
  static void Register(VqmCommandTable& ioTable);
};
