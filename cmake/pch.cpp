// Precompiled header anchor.
