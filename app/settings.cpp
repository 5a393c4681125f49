/*
 * Fills the three addresses from build-time macros; everything else keeps its default.
 */
#include "app/settings.h"

Settings Settings::Compiled() {
    Settings settings;
    settings.CatalogueBaseUrl = ORVANTIS_CATALOGUE_BASE_URL;
    settings.FilesBaseUrl = ORVANTIS_FILES_BASE_URL;
    settings.DonationUrl = ORVANTIS_DONATION_URL;
    return settings;
}
