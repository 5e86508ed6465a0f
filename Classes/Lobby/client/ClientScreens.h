#pragma once

// Hands the start-up the client's own screens: the game screen as layer 100
// and the lobby as layer 0 (the start-up layer is below them and cannot name
// them), and the payment dialog the base screen opens for a host's order. A
// host calls it once, before the first surface launches the shell.
void installClientScreens();
