#pragma once

// What every test process sets before its tests run: SDL renders off-screen and plays to
// nowhere, and HTTP reaches loopback hosts only (runProcess gives the programs a test starts
// VELORA_LOOPBACK_ONLY=1, which the desktop host reads).
void prepareTestProcess();
