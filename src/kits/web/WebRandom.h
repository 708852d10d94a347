// Seeding the web kit's chance, once the page is open.
#pragma once

void SeedRandomFromPage();
