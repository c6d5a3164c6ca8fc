/*
 * Supplies the settings repository's metaclass definition and its notification name.
 */
#include "visquality/KORSettingRepository.h"

KOR_DEFINE_METACLASS(KORSettingRepository, KOREventPublisher, "Framework")

const char* const KORSettingRepository::Repository_Modified = "Repository_Modified";
