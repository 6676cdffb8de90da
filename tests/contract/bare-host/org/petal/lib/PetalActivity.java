package org.petal.lib;

/** A host activity that cannot open addresses. */
public class PetalActivity {}
