// A folder that has no units yet still makes a library.
