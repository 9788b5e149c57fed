#pragma once

// Registers the embedded fonts and makes the family names the documents use
// resolve, whichever text face was embedded at build time.
void registerApplicationFonts();
