#pragma once

// What every test process sets before its tests run: SDL renders off-screen and plays to
// nowhere, and HTTP reaches loopback hosts only, in this process and in every program it starts
// (the desktop host reads VELORA_LOOPBACK_ONLY).
void prepareTestProcess();
