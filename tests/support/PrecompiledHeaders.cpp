// The test programs' precompiled headers are made from this file.
